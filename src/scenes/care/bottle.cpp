/*
 * Runs the milk bottle from grab to drink. Dragging tips it over and shows its lying pictures;
 * once it gets into `mouth`, a timed sequence stains the baby's mouth and ends the bottle. Let go
 * before that, it glides home. The baby, the active tool and the hint flags are reached through
 * `CareGame`, which the bottle changes as it goes.
 */
#include "scenes/care/bottle.hpp"

#include <fmt/core.h>

#include "scenes/care/care_game.hpp"
#include "scenes/care/room.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::care {
namespace {

constexpr Vec2 home{153, 244};
constexpr Rect mouth{248, 146, 288, 186};

}  // namespace

Bottle::Bottle(CareGame& care)
    : DisplayObject(care.game()),
      care_(care),
      shadow_(add_shadow(*this, {0, 32}, 0.35f)),
      upright_(add_picture(*this, "bottle.png", {33, 68})) {
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    // Counts down while the pictures stack up: `levels_[0]` gets file 4 and lies at the back,
    // `levels_[3]` gets file 1 and lies in front.
    const std::string file = fmt::format("bottle_drink_{}.png", levels_.size() - i);
    levels_[i] = &add_picture(*this, file, {65, 40});
  }
  tilt(false);
  move_to(home);
  make_draggable(*this, *this,
                 {.hang = 5,
                  .rises = false,
                  .grabbed = [this] { grab(); },
                  .moved = [this] { carry(); },
                  .released = [this] { put_back(); }});
}

void Bottle::tilt(bool tilted) {
  upright_.visible = !tilted;
  for (Image* level : levels_) level->visible = tilted;
}

void Bottle::grab() {
  care_.pick_up(*this, "milk");
  care_.give_back_toy();
  care_.take_out_pacifier();
  care_.rest_baby();
}

void Bottle::carry() {
  tilt(true);
  shadow_.visible = false;
  if (mouth.contains(position())) drink();
}

void Bottle::put_back() {
  care_.put_down();
  tilt(false);
  // Not to be caught again in the 200 ms of the way back. The shadow belongs to the resting place
  // and returns on arrival.
  take_touches(false);
  sequence("return")
      .tween(*this, 200ms, {.position = home, .easing = Easing::in_sine})
      .then([this] {
        take_touches(true);
        shadow_.visible = true;
      });
}

// The baby's animation has a bottle of its own. This one keeps the focus meanwhile, so that no
// touch can disturb the drink.
void Bottle::drink() {
  move_to(mouth.centre());
  visible = false;
  take_touches(false);
  care_.look_ahead();
  care_.baby().set_sequence("drink_milk", {.to_setup = true});
  // Fades from the front picture backwards, 1000 ms each. The stain shows after the first, the end
  // comes after 3000 ms, and `levels_[0]` is never faded.
  sequence("drink")
      .tween(*levels_[3], 1000ms, {.alpha = 0.1f})
      .then([this] { stain_mouth(); })
      .tween(*levels_[2], 1000ms, {.alpha = 0.1f})
      .tween(*levels_[1], 1000ms, {.alpha = 0})
      .then([this] { finish_drink(); });
}

void Bottle::stain_mouth() {
  BabyCharacter& baby = care_.baby();
  baby.mouth_stain = mouth_stain_skin("white");
  baby.add_skin(*baby.mouth_stain);
  baby.load(true);
  care_.progress_bar().add_points();
}

void Bottle::finish_drink() {
  care_.rest_baby();
  care_.hint.drink_cured = true;
  care_.put_down();
  destroy();
}

}  // namespace nidrello::care
