#pragma once

#include <array>
#include <span>

#include "engine/ports/graphics.hpp"

namespace nidrello {

/// Collects what the nodes draw into one frame's batches. Points are in the drawing node's own
/// coordinates.
class Canvas {
 public:
  /// What a node inherits from its parents.
  struct State {
    Transform transform;
    float alpha = 1;
    DrawState draw;
  };

  struct Paint {
    Texture* texture = nullptr;
    Color color = white;
    Blend blend = Blend::normal;
  };

  /// Top left, top right, bottom right, bottom left.
  using Quad = std::array<Vec2, 4>;

  static constexpr Rect whole_texture{0, 0, 1, 1};

  static constexpr Quad corners_of(const Rect& r) {
    return {{{r.left, r.top}, {r.right, r.top}, {r.right, r.bottom}, {r.left, r.bottom}}};
  }

  /// Empties `frame` for the content units `view`, which the screen shows at `pixel_scale`.
  Canvas(DrawList& frame, const Rect& view, float pixel_scale);

  void quad(const Paint& paint, const Quad& corners, const Rect& uv = whole_texture);

  /// Without a texture; each corner's alpha is scaled by its weight.
  void shaded_quad(const Paint& paint, const Quad& corners, const std::array<float, 4>& weights);

  /// Three indices a triangle. `uvs` may be empty when there is no texture.
  void triangles(const Paint& paint, std::span<const Vec2> points, std::span<const Vec2> uvs,
                 std::span<const std::uint16_t> indices);

  /// A simple polygon with a smoothed edge.
  void polygon(const Paint& paint, std::span<const Vec2> outline);

  void clip_to(const Rect& rect);
  void mask_with(Texture* texture, const Transform& uv_to_local);

  State state;

 private:
  using Rgba = std::array<std::uint8_t, 4>;

  Rgba premultiplied(Color color) const;
  void add(const Paint& paint, std::span<const Vertex> vertices);

  DrawList& frame_;
  float pixel_scale_;
  std::vector<Vertex> scratch_;
};

}  // namespace nidrello
