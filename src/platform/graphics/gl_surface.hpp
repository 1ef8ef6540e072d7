#pragma once

#include <algorithm>
#include <cmath>

#include "engine/basics/geometry.hpp"

namespace nidrello {

/// An OpenGL ES 2 context and the pixels it draws on. What was made in the context ends with it.
class GlSurface {
 public:
  virtual ~GlSurface() = default;

  virtual void make_current() = 0;
  virtual Vec2 size_in_pixels() const = 0;

  /// Finishes the frame, and shows it where there is a window.
  virtual void show() = 0;
};

/// The largest centred part of a surface, in whole pixels, that has the screen's shape.
inline Rect letterbox(Vec2 surface, Vec2 screen) {
  const float scale = std::min(surface.x / screen.x, surface.y / screen.y);
  const Vec2 size{std::max(1.F, std::round(screen.x * scale)),
                  std::max(1.F, std::round(screen.y * scale))};
  const Vec2 corner{std::floor((surface.x - size.x) / 2), std::floor((surface.y - size.y) / 2)};
  return {corner.x, corner.y, corner.x + size.x, corner.y + size.y};
}

}  // namespace nidrello
