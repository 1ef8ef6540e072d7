/*
 * Turns shapes into triangles in stage units and appends them to the frame's vertex list.
 * Transform and alpha are applied to the vertices here, so a batch breaks only when texture,
 * blend, clip or masks change. Clips and masks can only narrow `state`; a caller that wants the
 * earlier one back must keep a copy and restore it.
 */
#include "engine/display/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace nidrello {
namespace {

// Positive when `b` points clockwise from `a` on the screen: {1, 0} and {0, 1} give 1.
float cross(Vec2 a, Vec2 b) {
  return a.x * b.y - a.y * b.x;
}

Vec2 unit(Vec2 v) {
  const float length = distance({}, v);
  // A zero vector, as between two equal points, is returned as it is instead of becoming NaN.
  return length > 0 ? v / length : v;
}

/// 1 when the outline runs clockwise on the screen, else -1.
float winding(std::span<const Vec2> outline) {
  // The sum is twice the signed area: the unit square from {0, 0} over {1, 0} and {1, 1} to {0, 1}
  // gives 2, so 1 is returned.
  float area = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    area += cross(outline[i], outline[(i + 1) % outline.size()]);
  }
  return area >= 0 ? 1 : -1;
}

/// Cuts ears off a simple polygon until none is left; three indices a triangle.
std::vector<std::size_t> triangulate(std::span<const Vec2> outline, float turn) {
  std::vector<std::size_t> rest(outline.size());
  std::iota(rest.begin(), rest.end(), 0);
  std::vector<std::size_t> triangles;
  // `misses` counts corners refused in a row. After a full round without an ear the loop gives up,
  // so an outline that crosses itself can't hang it.
  for (std::size_t at = 0, misses = 0; rest.size() >= 3 && misses < rest.size();) {
    const std::size_t n = rest.size();
    const std::array ear{rest[(at + n - 1) % n], rest[at % n], rest[(at + 1) % n]};
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    // A point on the new edge from `c` to `a` blocks the ear, one on the two old edges does not.
    // Points equal to `a` or `c` are let through, so the ear's own corners and repeats of them
    // don't block it.
    const auto inside = [&](std::size_t index) {
      const Vec2 p = outline[index];
      return turn * cross(b - a, p - a) > 0 && turn * cross(c - b, p - b) > 0 &&
             turn * cross(a - c, p - c) >= 0 && p != a && p != c;
    };
    // A flat corner counts as an ear too and yields a triangle without area; refusing it could
    // leave points that are never cut.
    if (turn * cross(b - a, c - b) >= 0 && std::ranges::none_of(rest, inside)) {
      triangles.insert(triangles.end(), ear.begin(), ear.end());
      rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at % n));
      misses = 0;
    } else {
      ++at;
      ++misses;
    }
  }
  return triangles;
}

}  // namespace

Canvas::Canvas(DrawList& frame, const Rect& view, float pixel_scale)
    : frame_(frame), pixel_scale_(pixel_scale) {
  frame.view = view;
  frame.vertices.clear();
  frame.batches.clear();
  // The view is the first clip, and each later one is intersected with it.
  state.draw.clip = view;
}

Canvas::Rgba Canvas::premultiplied(Color color) const {
  // The test `value > 0` also turns NaN into 0.
  const auto limited = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0.0f; };
  const float alpha = limited(color.a * state.alpha) * 255;
  const auto byte = [&](float value) {
    // Colour and alpha share one factor, so no channel exceeds alpha: with 0.5 for both alphas,
    // full red gives 64 and alpha 64.
    return static_cast<std::uint8_t>(std::lround(limited(value) * alpha));
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

void Canvas::add(const Paint& paint, std::span<const Vertex> vertices) {
  state.draw.texture = paint.texture;
  state.draw.blend = paint.blend;
  // Only the last batch may grow, since joining an earlier one would change the order of drawing.
  if (frame_.batches.empty() || frame_.batches.back().state != state.draw) {
    // Records the vertex count as the batch's start, so it must come before the insertion.
    frame_.batches.push_back({state.draw, frame_.vertices.size(), 0});
  }
  frame_.batches.back().count += vertices.size();
  frame_.vertices.insert(frame_.vertices.end(), vertices.begin(), vertices.end());
}

void Canvas::quad(const Paint& paint, const Quad& corners, const Rect& uv) {
  const Rgba color = premultiplied(paint.color);
  if (color[3] == 0) return;

  const Quad uvs = corners_of(uv);
  std::array<Vertex, 4> v{};
  Rect bounds;
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i] = {state.transform(corners[i]), uvs[i], color};
    const Rect point = Rect::around(v[i].position, {});
    // The first corner replaces the default rectangle, which would otherwise pull the origin into
    // the bounds.
    bounds = i == 0 ? point : bounds.united(point);
  }
  // Drops what lies wholly outside the clip, and also a quad whose bounds have no width or height.
  if (bounds.intersected(state.draw.clip).empty()) return;
  add(paint, std::array{v[0], v[1], v[2], v[0], v[2], v[3]});
}

void Canvas::shaded_quad(const Paint& paint, const Quad& corners,
                         const std::array<float, 4>& weights) {
  std::array<Vertex, 4> v{};
  Rect bounds;
  bool shows = false;
  for (std::size_t i = 0; i < v.size(); ++i) {
    v[i] = {
        state.transform(corners[i]),
        {},
        premultiplied({paint.color.r, paint.color.g, paint.color.b, paint.color.a * weights[i]})};
    // One visible corner is enough, as the alpha fades from it towards the others.
    shows = shows || v[i].color[3] > 0;
    const Rect point = Rect::around(v[i].position, {});
    bounds = i == 0 ? point : bounds.united(point);
  }
  if (!shows || bounds.intersected(state.draw.clip).empty()) return;
  add({nullptr, {}, paint.blend}, std::array{v[0], v[1], v[2], v[0], v[2], v[3]});
}

void Canvas::triangles(const Paint& paint, std::span<const Vec2> points, std::span<const Vec2> uvs,
                       std::span<const std::uint16_t> indices) {
  const Rgba color = premultiplied(paint.color);
  if (color[3] == 0 || indices.empty()) return;

  scratch_.clear();
  // Each index reads both `points` and a non-empty `uvs`, and must be in range for both.
  for (const std::uint16_t i : indices) {
    scratch_.push_back({state.transform(points[i]), uvs.empty() ? Vec2{} : uvs[i], color});
  }
  add(paint, scratch_);
}

void Canvas::polygon(const Paint& paint, std::span<const Vec2> outline) {
  const Rgba color = premultiplied(paint.color);
  const std::size_t n = outline.size();
  if (color[3] == 0 || n < 3) return;

  std::vector<Vec2> points(n);
  // Mapped to the stage first, so that scaling a node does not widen its soft edge.
  std::ranges::transform(outline, points.begin(), state.transform);
  const float turn = winding(points);

  // The edge fades over one pixel, half inside the outline and half outside.
  std::vector<Vertex> inner(n), outer(n);
  for (std::size_t i = 0; i < n; ++i) {
    // The direction at a corner is the mean of those of its two edges.
    const Vec2 along =
        unit(unit(points[i] - points[(i + n - 1) % n]) + unit(points[(i + 1) % n] - points[i]));
    // Turns that direction a quarter outwards; `turn` corrects it for outlines that run the other
    // way. At a pixel scale of 2 the offset is 0.25 units to each side.
    const Vec2 out = Vec2{along.y, -along.x} * (turn * 0.5f / pixel_scale_);
    inner[i] = {points[i] - out, {}, color};
    outer[i] = {points[i] + out, {}, {}};
  }

  scratch_.clear();
  for (const std::size_t i : triangulate(points, turn)) scratch_.push_back(inner[i]);
  // Joins the opaque inner ring to the fully transparent outer one with two triangles per edge.
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    scratch_.insert(scratch_.end(), {inner[i], outer[i], outer[j], inner[i], outer[j], inner[j]});
  }
  add(paint, scratch_);
}

void Canvas::clip_to(const Rect& rect) {
  // The clip is upright, so a turned rectangle is first cut to its bounding box; the mask below
  // then trims the corners.
  state.draw.clip = state.draw.clip.intersected(state.transform(rect));
  const bool turned = state.transform.b != 0 || state.transform.c != 0;
  if (turned) mask_with(nullptr, Transform::of({rect.left, rect.top}, 0, rect.size()));
}

void Canvas::mask_with(Texture* texture, const Transform& uv_to_local) {
  const Transform uv_to_stage = state.transform * uv_to_local;
  DrawState& draw = state.draw;
  // The margin is one screen pixel: 0.5 units at a pixel scale of 2.
  draw.clip = draw.clip.intersected(uv_to_stage(whole_texture).widened(1 / pixel_scale_));
  // With all mask places taken, a further mask narrows only the rectangular clip.
  if (draw.mask_count < DrawState::max_masks) {
    // Stored as the map from stage to texture coordinates, the direction needed to look up the
    // mask at a drawn point.
    draw.masks[draw.mask_count++] = {texture, uv_to_stage.inverse()};
  }
}

}  // namespace nidrello
