/*
 * Draws a card as a stack of a coloured square, its back and an item, and animates it by scale
 * alone. An x scale of 1 means face down and -1 face up, and the pictures are swapped in between,
 * at 0.
 */
#include "scenes/puzzles/card.hpp"

#include <fmt/format.h>

#include "scenes/puzzles/puzzle_game.hpp"

namespace nidrello::puzzles {
namespace {

constexpr Vec2 card_size{65, 65};

std::string file(std::string_view name) {
  return picture_file(Puzzle::mark_objects, name);
}

}  // namespace

Card::Card(Engine& engine, Vec2 position, int color, int item_id)
    : Group(engine),
      square_(add_image(file(fmt::format("square_{}_pressed.png", color)), card_size)),
      square_bg_(add_image(file("square_bg.png"), card_size)),
      item_(add_thing(*this, item_id)) {
  item_.visible = false;
  // The card is mirrored when face up, so the item is mirrored beforehand: -1 times -1 shows it
  // the right way round.
  item_.x_scale = -1;
  move_to(position);
  set_scale(vanished);
}

void Card::deal() {
  take_touches(true);
  sequence("deal").tween(*this, 300ms, {.scale = 1, .easing = Easing::out_expo});
}

void Card::uncover(Callback done) {
  // A card can be tapped while it is still growing, so the growth is ended and completed before
  // the flip changes the scale.
  cancel("deal");
  set_scale(1);
  flip(true, 100ms, std::move(done));
}

void Card::cover(Callback done) {
  flip(false, 200ms, std::move(done));
}

void Card::flip(bool face_up, Duration time, Callback done) {
  sequence("flip")
      .tween(*this, time / 2, {.x_scale = 0})
      .then([this, face_up] {
        // Only the item and the back are switched. The coloured square stays visible, hidden by
        // the back when the card is face down.
        item_.visible = face_up;
        square_bg_.visible = !face_up;
      })
      .tween(*this, time / 2, {.x_scale = face_up ? -1.0f : 1.0f})
      .then(std::move(done));
}

void Card::shrink_away(Callback done) {
  sequence("scale_down")
      .tween(*this, 400ms, {.scale = 0.01f})
      .then([this] { visible = false; })
      .then(std::move(done));
}

}  // namespace nidrello::puzzles
