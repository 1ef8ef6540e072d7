/*
 * Supplies the plane geometry that drawing builds on: distances, angles, upright rectangles and
 * affine maps. Angles are degrees outside and radians only within the trigonometric calls.
 */
#include "engine/basics/geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace nidrello {
namespace {

constexpr float radians_per_degree = std::numbers::pi_v<float> / 180;

}  // namespace

float distance(Vec2 from, Vec2 to) {
  return std::hypot(to.x - from.x, to.y - from.y);
}

float angle_between(Vec2 from, Vec2 to) {
  // As y grows downwards, a positive angle is clockwise: from {0, 0} to {0, 1} gives 90. Results
  // lie between -180 and 180.
  return std::atan2(to.y - from.y, to.x - from.x) / radians_per_degree;
}

Vec2 rotated(Vec2 vector, float degrees) {
  return Transform::of({0, 0}, degrees)(vector);
}

Rect Rect::united(const Rect& other) const {
  return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
          std::max(bottom, other.bottom)};
}

Rect Rect::intersected(const Rect& other) const {
  // Rectangles that don't meet give crossed edges, which `empty()` detects: 0 to 10 and 20 to 30
  // give left 20 and right 10.
  return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
          std::min(bottom, other.bottom)};
}

Transform Transform::of(Vec2 position, float degrees, Vec2 scale) {
  // Without a turn `b` and `c` are exactly 0, which `Canvas::clip_to` relies on.
  if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  const float sin = std::sin(degrees * radians_per_degree);
  const float cos = std::cos(degrees * radians_per_degree);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Transform::operator()(const Rect& rect) const {
  // Absolute values keep the size positive under turns and mirroring: a 4 by 2 rectangle turned by
  // 90 degrees becomes 2 by 4.
  const Vec2 size{std::abs(a * rect.width()) + std::abs(c * rect.height()),
                  std::abs(b * rect.width()) + std::abs(d * rect.height())};
  return Rect::around((*this)(rect.centre()), size);
}

Transform Transform::inverse() const {
  const float determinant = a * d - b * c;
  // A scale of 0 along one axis makes the determinant 0, and dividing by it would give infinities
  // or NaN.
  if (std::abs(determinant) < 1e-20f) return {0, 0, 0, 0, 1e9f, 1e9f};
  return {d / determinant,
          -b / determinant,
          -c / determinant,
          a / determinant,
          (c * ty - d * tx) / determinant,
          (b * tx - a * ty) / determinant};
}

}  // namespace nidrello
