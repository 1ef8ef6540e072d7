/*
 * Builds the room layer by layer, fills it with toys and leaves the baby's movements to the rider,
 * which the toys reach through callbacks. Each toy has a flag in `hint`, and the hint tool picks
 * from the toys whose flag is still unset. The origami step is the odd one out: it is earned in
 * `on_show`, when a folded figure comes back as the scene's result. Toy sounds fade with the scene
 * as it hides and shows.
 */
#include "scenes/playroom/playroom_game.hpp"

#include <algorithm>
#include <utility>

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/layout.hpp"
#include "scenes/playroom/mini_origami.hpp"
#include "scenes/playroom/pictures.hpp"
#include "scenes/playroom/toy_tap.hpp"

namespace nidrello::playroom {
namespace {

constexpr const char* table_shadow = "images/playroom/table_shadow.png";

constexpr Prop shelf_toys[] = {
    {"shelf_item_1", {40, 50}, {118, 72}},
    {"shelf_item_2", {40, 40}, {156, 75}},
    {"shelf_item_3", {70, 70}, {58, 62}},
};

/// The layout file may place the table's shadow too, but cannot say how it blends.
void blend_table_shadows(const Group& group) {
  // Goes down through nested groups, since a layout may put the shadow at any depth. Children that
  // are neither group nor image are passed over.
  for (const auto& child : group.children()) {
    if (const auto* inner = dynamic_cast<Group*>(child.get())) blend_table_shadows(*inner);
    auto* image = dynamic_cast<Image*>(child.get());
    if (image && image->file() == table_shadow) image->blend = Blend::multiply;
  }
}

}  // namespace

// The order matters: the rider takes hold of the baby when it is built and calls on the toys
// later, so it has to come after both.
PlayroomGame::PlayroomGame(Game& game)
    : ActivityGame(game, "Minigame playroom", 100ms,
                   {"back", "middle", "front", "near", "very_near", "ui"}) {
  build_room();
  add_toys();
  add_baby(middle(), Rider::home, 0.85f);
  rider_.emplace(*this, add_picture(back(), "baby_carpet_shadow", {113, 48}, {240, 275}));
  add_progress_bar(4, {}, [this] { hint.ball_cured = true; });
}

void PlayroomGame::build_room() {
  build_layout(*this, "images/playroom/playroom.json",
               [this](std::string_view file) { note(file); });

  // The table follows the left edge of a wide screen, but stops short of the baby on a narrow one.
  // With left at -112 the table goes to x -12 and its shadow to -52.75; with left at 0 the limits
  // 4 and -37 apply.
  const float left = game().screen.left;
  front().add_image(table_shadow, {268, 122}, {std::min(-37.0f, left + 59.25f), 305.8f});
  // Has to follow the shadow added above, so that this one is blended along with those from the
  // layout file.
  blend_table_shadows(*this);
  const Vec2 table{std::min(4.0f, left + 100), 253};
  add_picture(front(), "table_bg", {200, 175}, table);
  add_picture(very_near(), "table_fg", {200, 175}, table);
  add_picture(back(), "train_track_bg", {704, 15}, {240, 308});
  // The train runs in `front`, so this half of the track covers its lower edge while the other
  // half stays behind it.
  add_picture(layer("near"), "train_track_fb", {704, 8}, {240, 316});
}

void PlayroomGame::add_toys() {
  // `rider_` is still empty here. The toys' callbacks look it up when they run, so they must not
  // run before the constructor has filled it.
  ball_ = front().add<Ball>(game(), [this] { rider_->hop_on_ball(); });
  for (const Prop& toy : shelf_toys) {
    shelf_toys_.emplace_back(add_picture(back(), toy.file, toy.size, toy.position));
    make_opener(*this, *shelf_toys_.back());
  }
  make_opener(*this, add_picture(very_near(), "scissors_2", {45, 25}, {39, 251}));
  train_ =
      front().add<Train>(*this, Vec2{game().screen.right - 70, 293}, [this] { watch_train(); });
  skate_ = back().add<Skate>(game(), Vec2{157, 208}, [this] { rider_->hop_on_skate(); });
}

// The train calls this as it sets off. A baby that is held or sits on another toy does not watch,
// and that departure earns nothing.
void PlayroomGame::watch_train() {
  if (!rider_->at_home()) return;
  cure(hint.train_cured);
  rider_->play("touch_train", "playroom_mg");
}

void PlayroomGame::on_show(const SceneParams& result) {
  const auto* made = result.get<Origami>();
  if (!made) return;
  // A new figure takes the place of the last one, so there is at most one on the table.
  origami_.destroy();
  origami_ = very_near().add<MiniOrigami>(*this, Vec2{64, 208}, *made);

  // Only the first figure counts; later ones are shown but give no points.
  if (std::exchange(hint.origami_cured, true)) return;
  // With the other three done this is the last step, so a tap must not start a ride while the
  // points are on their way.
  if (hint.train_cured && hint.ball_cured && hint.skate_cured) skate_->take_touches(false);
  after("addPoints", 300ms, [this] { progress_bar().add_points(); });
}

void PlayroomGame::fade_toy_sounds(float volume) {
  // Ends a fade that is still running, or two would set the same volume. The new one starts from
  // the volume reached: from 0.4 to 1 it is at 0.7 halfway.
  cancel("toy_sounds");
  for (SoundSlot* sound : {&skate_->sound, &train_->sound}) {
    sequence("toy_sounds").animate(150ms, [sound, from = sound->volume(), volume](float progress) {
      sound->set_volume(from + (volume - from) * progress);
    });
  }
}

void PlayroomGame::on_hint_time() {
  note("hint tools " + std::string{active_tool.value_or("none")});
  ActivityGame::on_hint_time();
}

// Goes by a fixed order: train, ball, skateboard, origami. While the ball is hidden, because the
// baby is bouncing on it, the hint moves on to the next unfinished toy.
void PlayroomGame::hint_tool() {
  if (!hint.train_cured) {
    note("not cured train_cured");
    bounce(*train_, curves::wobble());
  } else if (!hint.ball_cured && ball_->visible) {
    note("not cured ball_cured");
    ball_->hint();
  } else if (!hint.skate_cured) {
    note("not cured skate_cured");
    bounce(*skate_, curves::wobble());
  } else if (!hint.origami_cured) {
    note("not cured origami_cured");
    // One that has just been tapped is in the bounce that opens the close-up.
    Image& toy = *engine().random().pick(shelf_toys_);
    if (!toy.has_focus()) bounce(toy, curves::wobble());
  }
}

// The skateboard is halted first, so that its `parked` callback cannot come later and restart the
// baby's loop. That callback would have taken the baby off the board, so `put_home` has to do it
// here.
void PlayroomGame::on_win() {
  skate_->halt();
  game().sounds.play_sound(engine().random().coin() ? "all_particles" : "all_particles_01");
  rider_->put_home();
  engine().input().clear_focus();
}

}  // namespace nidrello::playroom
