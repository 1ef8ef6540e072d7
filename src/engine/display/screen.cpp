/*
 * Fits the content area into the screen.
 */
#include "engine/display/screen.hpp"

#include <algorithm>

namespace nidrello {

// Each member uses those declared before it. The smaller ratio wins: 480 by 320 units on 1136 by
// 640 pixels give scale 2, with actual running from -44 to 524 across.
Screen::Screen(const EngineConfig& config, const DeviceInfo& device)
    : content{0, 0, config.content_size.x, config.content_size.y},
      scale(std::min(device.screen_pixels.x / content.width(),
                     device.screen_pixels.y / content.height())),
      actual(Rect::around(content.centre(), device.screen_pixels / scale)),
      safe{actual.left + device.unsafe.left / scale, actual.top + device.unsafe.top / scale,
           actual.right - device.unsafe.right / scale,
           actual.bottom - device.unsafe.bottom / scale},
      hd(scale >= config.hd_from_scale) {}

}  // namespace nidrello
