/*
 * Shows the playsuits on a sliding rail and reports the one that a finger pulls out. touch_item()
 * sorts the finger's way into a pull, which goes to the pulled_ callback, or a scroll, which the
 * scroll view takes over. When the rail is let go, snap_position() picks the place where it comes
 * to rest.
 */
#include "scenes/dress_up/closet.hpp"

#include <algorithm>
#include <cmath>

#include "characters/skin_names.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace nidrello::dress_up {
namespace {

constexpr float item_spacing = 100;
constexpr float first_snap = -24;
constexpr float pull_distance = 10;
constexpr float scroll_distance = 20;

std::string picture(const std::string& name) {
  return "images/mg_dress_up/clothes_closet/" + name + ".png";
}

}  // namespace

std::string playsuit_picture(int item) {
  return picture("clothes_" + std::to_string(item));
}

float snap_position(float content_x) {
  // Taking 0.5 off and rounding up gives the nearest step, with a tie going to the earlier one. At
  // -74 the sum is 0.5 - 0.5 = 0, which stays at -24; at -80 it is 0.06, which rounds up to 1 and
  // gives -124. The clamp keeps the result on the first or last item when the rail is dragged
  // beyond them.
  const float steps = std::ceil((first_snap - content_x) / item_spacing - 0.5f);
  return first_snap - item_spacing * std::clamp<float>(steps, 0, playsuit_count - 1);
}

Closet::Closet(Game& game, Pulled pulled, Callback opened)
    : DisplayObject(game),
      clothes_menu_(add<ScrollView>(
          game.engine,
          ScrollView::Options{.size = {157, 150}, .scroll_length = 360, .end_padding = 40})),
      pulled_(std::move(pulled)) {
  clothes_menu_.move_to({79.5f, 130});
  for (int item = 1; item <= playsuit_count; ++item) hang(item);
  clothes_menu_.on_release(*this, [this] {
    clothes_menu_.scroll_to(snap_position(clothes_menu_.content_position()), 150ms);
  });
  add_lights();

  game.sounds.play_sound("doctor_syrup_slide");
  // A quick jump to the far end, then the slow glide back past the items. The callback takes
  // opened over, because the constructor has returned by the time the glide begins.
  clothes_menu_.scroll_to(-900, 10ms, [this, opened = std::move(opened)] {
    clothes_menu_.scroll_to(-23, 2000ms, opened);
  });
}

void Closet::hang(int item) {
  Group& hanging = clothes_menu_.content().add_group({item_spacing * static_cast<float>(item), 65});
  hanging.add_image(picture("clothes_hanger"), {68, 33}, {0, -42}).set_scale(0.6f);
  hanging.add_image(playsuit_picture(item), playsuit_size, {0, 5}).set_scale(0.5f);
  hanging.on_touch(
      [this, &hanging, item](const Touch& touch) { return touch_item(hanging, item, touch); });
}

bool Closet::touch_item(Node& hanging, int item, const Touch& touch) {
  if (touch.began()) {
    hanging.take_focus();
    return true;
  }
  // A finger that went down between two items belongs to the rail.
  if (!hanging.has_focus()) return false;

  const Vec2 way = touch.position - touch.start;
  if (touch.lifted()) {
    hanging.release_focus();
  } else if (std::abs(way.y) > pull_distance) {
    // The focus is given up before the callback runs, so that whatever receives the touch there
    // can take it.
    hanging.release_focus();
    pulled_(item, touch);
  } else if (std::abs(way.x) > scroll_distance) {
    clothes_menu_.take_over(touch);
  }
  return true;
}

void Closet::add_lights() {
  Image& lights = add_image(picture("closet_lights"), {192, 152}, {79, 114});
  lights.x_scale = 1.5f;
  // Additive blending can only brighten the clothes beneath, so the picture works as light and
  // does not cover them.
  lights.blend = Blend::add;
  Mask& window = lights.set_mask(picture("closet_mask"));
  window.position.x = 0.3f;
  window.scale.x = 0.672f;
}

}  // namespace nidrello::dress_up
