/*
 * Turns shapes into quads and polygons in the node's own coordinates. A rectangle is drawn as a
 * blurred grid, a rounded outline or a plain quad; rounded rectangles and polygons share
 * draw_outline, which fills first and then strokes over the fill. Outlines do not repeat their
 * first point until the stroke needs it to close the loop.
 */
#include "engine/display/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/canvas.hpp"

namespace nidrello {
namespace {

void draw_line(Canvas& canvas, const std::vector<Vec2>& points, Color color, float width) {
  for (std::size_t i = 1; i < points.size(); ++i) {
    const Vec2 from = points[i - 1], to = points[i];
    // Two equal points have no direction to take an angle from.
    if (from == to) continue;
    // Half the width at right angles to the segment, so the line lies centred on its points.
    const Vec2 side = rotated({0, width / 2}, angle_between(from, to));
    canvas.quad({.color = color}, {from - side, to - side, to + side, from + side});
  }
}

std::vector<Vec2> rounded_outline(const Rect& box, float radius) {
  constexpr int steps = 10;
  // Arcs may not overlap: a box of 100 by 40 with radius 30 gets 20, which makes its ends half
  // circles.
  radius = std::min({radius, box.width() / 2, box.height() / 2});
  std::vector<Vec2> outline;
  // The first arc turns from left to up around the top left centre; each later corner begins a
  // quarter turn further on.
  float angle = 180;
  for (const Vec2 centre : Canvas::corners_of(box.widened(-radius))) {
    for (int step = 0; step <= steps; ++step) {
      const Vec2 point =
          centre + rotated({radius, 0}, angle + 90.0f * static_cast<float>(step) / steps);
      // Arcs can meet: a box of 40 by 40 with radius 20 is a circle, and its 44 computed points
      // come down to 40.
      if (outline.empty() || distance(point, outline.back()) > 0.01f) outline.push_back(point);
    }
    angle += 90;
  }
  // The loop compares neighbours only, so the last point is checked against the first here.
  if (distance(outline.front(), outline.back()) <= 0.01f) outline.pop_back();
  return outline;
}

/// Where a blurred edge is sampled, from its reach outside to its reach inside.
constexpr int blur_steps = 4;

/// Stops along one axis: the far ends of the box's blurred edges, and steps through each.
std::vector<float> blur_stops(float low, float high, float reach) {
  std::vector<float> stops;
  for (const float edge : {low, high}) {
    for (int step = -blur_steps; step <= blur_steps; ++step) {
      stops.push_back(edge + reach * static_cast<float>(step) / blur_steps);
    }
  }
  // With a reach above half the span the two edges' stops interleave. Sorted and without
  // duplicates, they give no cell of zero or negative width.
  std::ranges::sort(stops);
  const auto [first, last] = std::ranges::unique(stops);
  stops.erase(first, last);
  return stops;
}

/// How much of a span of the fill a point still gets once it is blurred; the reach is three
/// standard deviations, as in a blurred picture.
float blur_weight(float at, float low, float high, float reach) {
  // erf expects the distance divided by the standard deviation times the root of 2. On the edge of
  // a box much wider than the reach the weight is 0.5. The reach must be above 0.
  const float scale = std::numbers::sqrt2_v<float> * reach / 3;
  return (std::erf((at - low) / scale) - std::erf((at - high) / scale)) / 2;
}

}  // namespace

void Shape::draw_outline(Canvas& canvas, std::vector<Vec2> outline) const {
  canvas.polygon({nullptr, fill, blend}, outline);
  if (stroke_width <= 0 || outline.empty()) return;
  outline.push_back(outline.front());
  draw_line(canvas, outline, stroke, stroke_width);
}

void Rectangle::draw(Canvas& canvas) {
  // Blur comes first: a blurred rectangle shows neither its corner radius nor its stroke.
  if (blur > 0) return draw_blurred(canvas);
  if (corner_radius > 0) return draw_outline(canvas, rounded_outline(box(), corner_radius));

  const Canvas::Quad c = Canvas::corners_of(box());
  canvas.quad({nullptr, fill, blend}, c);
  if (stroke_width > 0) draw_line(canvas, {c[0], c[1], c[2], c[3], c[0]}, stroke, stroke_width);
}

void Rectangle::draw_blurred(Canvas& canvas) const {
  const Rect area = box();
  const std::vector<float> xs = blur_stops(area.left, area.right, blur);
  const std::vector<float> ys = blur_stops(area.top, area.bottom, blur);
  const auto weight = [&](float x, float y) {
    // The axes multiply, so a corner of a large box gets 0.5 * 0.5 = 0.25.
    return blur_weight(x, area.left, area.right, blur) *
           blur_weight(y, area.top, area.bottom, blur);
  };
  for (std::size_t row = 1; row < ys.size(); ++row) {
    for (std::size_t column = 1; column < xs.size(); ++column) {
      const float left = xs[column - 1], right = xs[column];
      const float top = ys[row - 1], bottom = ys[row];
      canvas.shaded_quad(
          {nullptr, fill, blend}, Canvas::corners_of({left, top, right, bottom}),
          {weight(left, top), weight(right, top), weight(right, bottom), weight(left, bottom)});
    }
  }
}

Polygon::Polygon(Engine& engine, std::vector<Vec2> corners)
    : Shape(engine, {}), corners_(std::move(corners)) {
  const Rect bounds = bounds_of(corners_).value_or(Rect{});
  size = bounds.size();
  // Corners are stored around their centre: (10, 10), (30, 10), (30, 50) give a size of 20 by 40,
  // and the first becomes (-10, -20).
  for (Vec2& corner : corners_) corner -= bounds.centre();
}

void Polygon::draw(Canvas& canvas) {
  std::vector<Vec2> outline = corners_;
  // Applies the anchor: with top_left that same polygon moves by (10, 20), and its first corner
  // lands on the node's position. Changing size later shifts the corners but does not stretch
  // them.
  for (Vec2& corner : outline) corner += box().centre();
  draw_outline(canvas, std::move(outline));
}

void Line::draw(Canvas& canvas) {
  draw_line(canvas, points, stroke, stroke_width);
}

}  // namespace nidrello
