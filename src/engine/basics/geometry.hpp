#pragma once

#include <glm/vec2.hpp>

namespace nidrello {

/// A point or a size in content units; y grows downwards.
using Vec2 = glm::vec2;

float distance(Vec2 from, Vec2 to);

/// The direction from one point to another, in degrees clockwise from the positive x axis.
float angle_between(Vec2 from, Vec2 to);

/// The vector turned clockwise on the screen.
Vec2 rotated(Vec2 vector, float degrees);

inline bool in_circle(Vec2 point, Vec2 centre, float radius) {
  return distance(point, centre) < radius;
}

struct Rect {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Rect around(Vec2 centre, Vec2 size) {
    return {centre.x - size.x / 2, centre.y - size.y / 2, centre.x + size.x / 2,
            centre.y + size.y / 2};
  }

  constexpr float width() const { return right - left; }
  constexpr float height() const { return bottom - top; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
  constexpr bool empty() const { return right <= left || bottom <= top; }

  /// Strictly inside: a point on the edge is outside, as every drop zone wants it.
  constexpr bool contains(Vec2 point) const {
    return left < point.x && point.x < right && top < point.y && point.y < bottom;
  }

  /// Inside or on the edge.
  constexpr bool touches(Vec2 point) const {
    return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
  }

  constexpr Rect widened(float margin) const {
    return {left - margin, top - margin, right + margin, bottom + margin};
  }

  Rect united(const Rect& other) const;
  Rect intersected(const Rect& other) const;

  bool operator==(const Rect&) const = default;
};

/// The affine map x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  /// Scales, then turns clockwise, then moves.
  static Transform of(Vec2 position, float degrees = 0, Vec2 scale = {1, 1});

  constexpr Vec2 operator()(Vec2 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
  }

  /// The smallest upright rectangle around the mapped one.
  Rect operator()(const Rect& rect) const;

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  /// A flattened map has no inverse; it gets one that sends everything far away.
  Transform inverse() const;

  bool operator==(const Transform&) const = default;
};

/// Components from 0 to 1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color rgb(unsigned hex) {
    return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
            static_cast<float>(hex & 0xff) / 255};
  }

  bool operator==(const Color&) const = default;
};

inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

}  // namespace nidrello
