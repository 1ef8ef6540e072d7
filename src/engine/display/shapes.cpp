#include "engine/display/shapes.hpp"

#include <algorithm>

#include "engine/display/canvas.hpp"

namespace nidrello {
namespace {

void draw_line(Canvas& canvas, const std::vector<Vec2>& points, Color color, float width) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    if (from == to) continue;
    const Vec2 side = rotated({0, width / 2}, angle_between(from, to));
    canvas.quad({.color = color}, {from - side, to - side, to + side, from + side});
  }
}

std::vector<Vec2> rounded_outline(const Rect& box, float radius) {
  constexpr int steps = 10;
  radius = std::min({radius, box.width() / 2, box.height() / 2});
  std::vector<Vec2> outline;
  float angle = 180;
  for (const Vec2 centre : Canvas::corners_of(box.widened(-radius))) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point =
          centre + rotated({radius, 0}, angle + 90.0f * static_cast<float>(step) / steps);
      if (outline.empty() || distance(point, outline.back()) > 0.01f) outline.push_back(point);
    }
    angle += 90;
  }
  if (distance(outline.front(), outline.back()) <= 0.01f) outline.pop_back();
  return outline;
}

}  // namespace

void Shape::draw_outline(Canvas& canvas, std::vector<Vec2> outline) const {
  canvas.polygon({nullptr, fill, blend}, outline);
  if (stroke_width <= 0 || outline.empty()) return;
  outline.push_back(outline.front());
  draw_line(canvas, outline, stroke, stroke_width);
}

void Rectangle::draw(Canvas& canvas) {
  if (corner_radius > 0) return draw_outline(canvas, rounded_outline(box(), corner_radius));

  const Canvas::Quad c = Canvas::corners_of(box());
  canvas.quad({nullptr, fill, blend}, c);
  if (stroke_width > 0) draw_line(canvas, {c[0], c[1], c[2], c[3], c[0]}, stroke, stroke_width);
}

Polygon::Polygon(Engine& engine, std::vector<Vec2> corners)
    : Shape(engine, {}), corners_(std::move(corners)) {
  const Rect bounds = bounds_of(corners_).value_or(Rect{});
  size = bounds.size();
  for (Vec2& corner : corners_) corner -= bounds.centre();
}

void Polygon::draw(Canvas& canvas) {
  std::vector<Vec2> outline = corners_;
  for (Vec2& corner : outline) corner += box().centre();
  draw_outline(canvas, std::move(outline));
}

void Line::draw(Canvas& canvas) {
  draw_line(canvas, points, stroke, stroke_width);
}

}  // namespace nidrello
