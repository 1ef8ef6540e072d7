/*
 * Feeds the baby from the bowl, spoonful after spoonful. Reaching the mouth box locks the spoon,
 * shows it empty for a second, then puts it back full and reports through on_eaten_. All positions
 * are relative to the bowl.
 */
#include "scenes/feeding/spoon.hpp"

#include <utility>

#include "scenes/feeding/feeding_game.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 in_bowl{19, -13};
constexpr Vec2 on_bowl{19, -20};
constexpr Vec2 in_mouth{19, -67};
constexpr Rect mouth_box = Rect::around(in_mouth, {20, 20});

}  // namespace

Spoon::Spoon(FeedingGame& table, Callback on_eaten)
    : Tool(table, "spoon", in_bowl, 10), on_eaten_(std::move(on_eaten)) {
  show_full(true);
}

void Spoon::show_full(bool full) {
  full_.visible = full;
  empty_.visible = !full;
}

void Spoon::grabbed() {
  table_.baby().set_animation("eating_waiting", true);
}

void Spoon::carried() {
  if (!mouth_box.contains(position())) return;
  take_touches(false);
  // on_eaten_ is passed on without being moved from, since every spoonful needs it again.
  sequence()
      .tween(*this, 100ms, {.position = in_mouth, .easing = Easing::in_sine})
      .then([this] { feed(); })
      .wait(1000ms)
      .then([this] {
        move_to(in_bowl);
        show_full(true);
        rest();
        table_.let_baby_idle();
      })
      .then(on_eaten_);
}

void Spoon::dropped() {
  release_focus();
  tween(*this, 100ms, {.position = on_bowl, .easing = Easing::in_sine}).then([this] {
    table_.let_baby_idle();
    take_touches(true);
  });
}

void Spoon::feed() {
  show_full(false);
  // The exchange yields true once and leaves false behind, so only the first spoonful of this
  // spoon stains the mouth.
  if (std::exchange(first_spoonful_, false)) {
    table_.stain_mouth();
    release_focus();
  }
  table_.baby().set_sequence("eating", {.to_setup = true});
  table_.look_ahead();
}

}  // namespace nidrello::feeding
