/*
 * Draws a bar or picture 50 units high, hung by its top edge from the top centre of the screen,
 * and keeps a handle to it.
 */
#include "core/debug/placeholder_banner.hpp"

#include "core/game.hpp"

namespace nidrello {

void PlaceholderBanner::simulate_ads(Node::TouchHandler touch_listener, bool plain) {
  // Comes before the settings check, so a call with ads switched off still clears the earlier
  // banner.
  remove_simulate_ads();
  if (!game_.settings.simulate_ads || !game_.settings.show_ads) return;

  const Rect visible = game_.screen;
  const Vec2 top_centre{visible.centre().x, visible.top};
  Group& stage = game_.engine.stage();
  if (plain) {
    ad_ = stage.add_rect({visible.width(), 50}, top_centre, black);
  } else {
    ad_ = stage.add_image("tovaki_banner-vertical.png", {360, 50}, top_centre);
  }
  ad_->anchor = reference::top_centre;
  if (touch_listener) ad_->on_touch(std::move(touch_listener));
}

}  // namespace nidrello
