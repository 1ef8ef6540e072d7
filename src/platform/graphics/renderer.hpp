#pragma once

#include <span>

#include "engine/ports/graphics.hpp"
#include "platform/graphics/shaders.hpp"

namespace nidrello {

/// Turns a draw list into calls on one context, which must be current.
class Renderer {
 public:
  Renderer();

  /// Draws into `viewport`, a part of the surface counted from its bottom left; the rest is black.
  void draw(const DrawList& frame, Vec2 surface_size, const Rect& viewport);

 private:
  using Batches = std::span<const DrawBatch>;

  struct Target {
    GLuint framebuffer = 0;
    Vec2 size{};
    Rect viewport;
  };

  void bind(const Target& target);
  void start_picture(const DrawList& frame, Batches& batches, const Target& target);
  void draw_layer(const DrawList& frame, Batches batches, const Target& screen);
  void draw_batch(const DrawList& frame, const DrawBatch& batch, const Target& target);
  void resize_layer(Vec2 size);

  Shaders shaders_;
  GLuint white_ = 0;
  GLuint layer_texture_ = 0;
  Target layer_;
};

}  // namespace nidrello
