#pragma once

#include "engine/ports/device.hpp"

namespace nidrello {

/// The engine's build configuration.
struct EngineConfig {
  Vec2 content_size{480, 320};  ///< Always wholly visible; the screen may show more around it.
  float hd_from_scale = 1.75f;  ///< Pixels a unit from which the "-hd" pictures are used.
};

/// How the content area lies on the device's screen. In content units, but for `scale`.
struct Screen {
  Screen(const EngineConfig& config, const DeviceInfo& device);

  Rect content;
  float scale;  ///< Pixels a unit.
  Rect actual;  ///< All that the screen shows.
  Rect safe;    ///< What no cut-out hides of that.
  bool hd;
};

}  // namespace nidrello
