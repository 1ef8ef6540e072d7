/*
 * Hangs four utensils from their hooks and sets them all swinging, with one sound, when any is
 * touched.
 */
#include "scenes/feeding/shelf_items.hpp"

#include "scenes/feeding/tool.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::feeding {
namespace {

struct Utensil {
  const char* picture;
  Vec2 size;
  Vec2 hook;
  float anchor_x;
};

constexpr Utensil utensils[] = {
    {"shelf_item_1", {25, 73}, {320, 43}, 0.1f},
    {"shelf_item_2", {45, 75}, {267, 37}, 0.5f},
    {"shelf_item_3", {47, 61}, {359, 43}, 0.5f},
    {"shelf_item_4", {28, 72}, {290, 43}, 0.1f},
};

}  // namespace

ShelfItems::ShelfItems(Game& game) : DisplayObject(game) {
  for (const Utensil& utensil : utensils) {
    Image& image = add_image(picture(utensil.picture), utensil.size, utensil.hook);
    // An anchor at the top edge puts the hook's position there, so a utensil hangs down from it.
    image.anchor = {utensil.anchor_x, 0};
    utensils_.push_back(&image);
  }
  utensils_.front()->to_front();

  on_touch([this](const Touch& touch) {
    // A touch during a swing takes no focus and starts nothing, but it still counts as handled.
    if (touch.began() && !swinging_) {
      take_focus();
      swing_all();
    } else if (touch.lifted()) {
      release_focus();
    }
    return true;
  });
}

void ShelfItems::swing_all() {
  swinging_ = true;
  game().sounds.play_sound("feeding_clutery");
  Duration delay{};
  // The starts are staggered at 0, 80, 160 and 240 ms, in the order of the table above.
  for (Image* utensil : utensils_) {
    swing(*utensil, delay).then([this] { swinging_ = false; });
    delay += 80ms;
  }
}

}  // namespace nidrello::feeding
