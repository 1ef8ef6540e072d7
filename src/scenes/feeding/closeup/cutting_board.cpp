/*
 * Raises a board with the slices of a fruit, which the child drags onto their spots on the toast.
 * Each slice handles its own touches: it snaps to its spot when carried near, goes home when let
 * go elsewhere, and reports when let go on the spot. The board counts the reports and, after the
 * last, sinks and calls its owner.
 */
#include "scenes/feeding/closeup/cutting_board.hpp"

#include <fmt/format.h>

namespace nidrello::feeding {
namespace {

constexpr Duration rise_time = 400ms;
constexpr float out_of_sight = 100;  // Below the screen's edge.

/// Is carried well above the finger, so that the child sees it meet its outline.
class Slice : public Image {
 public:
  Slice(Game& game, const std::string& picture, const SliceKind& kind, Vec2 home, Callback placed)
      : Image(game.engine, picture, kind.size),
        sounds_(game.sounds),
        spot_(kind.spot),
        home_(home),
        on_placed_(std::move(placed)) {
    move_to({toast_place.x, game.screen.bottom + out_of_sight});
    // Up with the board first, then sideways. home_ is already set, so a slice grabbed on the way
    // still returns to its own place.
    sequence("move").tween(*this, rise_time, {.y = home.y}).tween(*this, 200ms, {.x = home.x});
    on_touch([this](const Touch& touch) {
      if (touch.began()) {
        grab(touch.position);
      } else if (has_focus()) {
        touch.moved() ? carry(touch.position) : let_go();
      }
      return true;
    });
  }

 private:
  static constexpr float lift = 50;
  static constexpr Vec2 zone_size{60, 60};

  void grab(Vec2 finger) {
    take_focus();
    to_front();
    sounds_.button_sound();
    in_pos_ = false;
    // Sideways the slice keeps its distance from the finger, and it is carried 50 above it.
    // Gripped 10 to the right of its x, with the finger now at (212, 200), its place is (202,
    // 150).
    offset_ = {finger.x - x, lift};
    cancel("move");
    sequence("move").tween(*this, 60ms, {.y = finger.y - lift, .easing = Easing::out_sine});
  }

  void carry(Vec2 finger) {
    cancel("move");
    // Worked out from the finger and not from the snapped slice, so carrying it more than 30 from
    // the spot on either axis frees it again.
    const Vec2 place = finger - offset_;
    const bool fits = Rect::around(spot_, zone_size).contains(place);
    if (fits && !in_pos_) {
      sounds_.play_sound(fmt::format("feeding_fruit_0{}", engine().random().between(1, 5)));
    }
    in_pos_ = fits;
    move_to(fits ? spot_ : place);
  }

  void let_go() {
    release_focus();
    // A placed slice does not get its touches back, so it is counted once and stays on the toast.
    take_touches(false);
    if (in_pos_) return on_placed_();

    cancel("move");
    sequence("move")
        .tween(*this, 300ms, {.position = home_, .easing = Easing::in_sine})
        .then([this] {
          take_touches(true);
          sounds_.play_sound("all_on_shelf");
        });
  }

  Sounds& sounds_;
  Vec2 spot_;
  Vec2 home_;
  Callback on_placed_;
  Vec2 offset_{};
  bool in_pos_ = false;
};

}  // namespace

CuttingBoard::CuttingBoard(Game& game, const FruitKind& fruit, Callback on_all_placed)
    : DisplayObject(game), on_all_placed_(std::move(on_all_placed)) {
  // Anchored at its lower edge, the board is 80 high and waits 100 below the screen, so none of it
  // shows.
  board_.anchor = reference::bottom_centre;
  board_.move_to({toast_place.x, game.screen.bottom + out_of_sight});
  tween(board_, rise_time, {.y = game.screen.bottom});
  add_fruit(fruit);
}

void CuttingBoard::add_fruit(const FruitKind& fruit) {
  const std::string_view name = name_of(fruit.id);
  Image& cavity =
      add_image(closeup_picture(fmt::format("toast_{}", name)), toast_size, toast_place);
  cavity.blend = Blend::multiply;

  int number = 0;
  for (const SliceKind& slice : fruit.slices) {
    ++number;
    // Gives x 130, 200, 270 and 340 for the four slices.
    const Vec2 home{60 + 70 * number, game().screen.bottom - 50};
    add<Slice>(game(), closeup_picture(fmt::format("{}_{}", name, number)), slice, home,
               [this] { slice_placed(); });
  }
}

void CuttingBoard::slice_placed() {
  // The first fruit stands for them all, since slices has a fixed size of four: three reports
  // return here and the fourth goes on.
  if (++placed_items_ < std::ssize(fruits[0].slices)) return;
  tween(board_, rise_time, {.y = game().screen.bottom + out_of_sight});
  on_all_placed_();
}

}  // namespace nidrello::feeding
