/*
 * Draws a frame by first uploading the textures it needs, then walking its batches in order as
 * runs of equal layer alpha. Solid runs go straight to the screen, and half-transparent ones are
 * first drawn into an offscreen layer that is then blended over the screen as one picture. Batches
 * under a later opaque backdrop are dropped before drawing, for the screen and for a layer alike.
 * The steps share the context's state: texture unit 0 stays active between batches, and scissor
 * and blending are set anew before triangles are drawn.
 */
#include "platform/graphics/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/gl_texture.hpp"

namespace nidrello {
namespace {

// Serves both as the white texel and as the vertex colour that leaves a picture unchanged.
constexpr std::array<std::uint8_t, 4> plain{255, 255, 255, 255};

// The cast is unchecked, so a texture in a draw list must be a GlTexture; null stays null.
GlTexture* gl(Texture* texture) {
  return static_cast<GlTexture*>(texture);
}

std::span<const Vertex> vertices_of(const DrawList& frame, const DrawBatch& batch) {
  return std::span{frame.vertices}.subspan(batch.first, batch.count);
}

std::span<const DrawMask> masks_of(const DrawState& state) {
  return std::span{state.masks}.first(state.mask_count);
}

// Gathers the textures of the whole frame, one entry for each however many batches use it, and
// hands them over in a single call.
void upload_textures(const DrawList& frame) {
  std::vector<GlTexture*> waiting;
  const auto note = [&](GlTexture* texture) {
    if (texture && texture->needs_upload() && std::ranges::count(waiting, texture) == 0) {
      waiting.push_back(texture);
    }
  };
  for (const DrawBatch& batch : frame.batches) {
    note(gl(batch.state.texture));
    for (const DrawMask& mask : masks_of(batch.state)) note(gl(mask.texture));
  }
  // The largest takes longest, so it must not be the last to start.
  std::ranges::sort(waiting, std::greater{},
                    [](const GlTexture* texture) { return texture->size().x * texture->size().y; });
  GlTexture::upload(waiting);
}

// Means something only after upload_textures, since a name of 0 is then taken as a failed picture.
// No texture at all is not damage.
bool is_damaged(Texture* texture) {
  return texture && gl(texture)->name() == 0;
}

/// Whether the triangles replace what is under them.
bool is_opaque(const DrawState& state, std::span<const Vertex> vertices) {
  return state.blend == Blend::normal && state.mask_count == 0 && !is_damaged(state.texture) &&
         (!state.texture || gl(state.texture)->opaque()) &&
         std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color[3] == 255; });
}

/// Which of the view's four corners a triangle's own corners lie on or beyond, a bit for each.
unsigned corners_reached(std::span<const Vertex> triangle, const Rect& view) {
  // Bit 0 is top left, 1 top right, 2 bottom left and 3 bottom right. A corner at or beyond the
  // right and bottom edges sets 1 << (1 + 2), which is bit 3. One vertex that is inside on either
  // axis makes the result 0.
  unsigned corners = 0;
  for (const Vertex& vertex : triangle) {
    const Vec2 at = vertex.position;
    const bool outside_x = at.x <= view.left || at.x >= view.right;
    const bool outside_y = at.y <= view.top || at.y >= view.bottom;
    if (!outside_x || !outside_y) return 0;
    corners |= 1U << ((at.x >= view.right ? 1 : 0) + (at.y >= view.bottom ? 2 : 0));
  }
  return corners;
}

/// Whether the batch starts with an opaque quad over the whole view, as a room's backdrop does.
bool hides_everything(const DrawList& frame, const DrawBatch& batch) {
  // Shrunk a little, so that a backdrop whose edges are off by a rounding error still counts.
  const Rect view = frame.view.widened(-0.01F);
  if (batch.count < 6 || batch.state.clip.intersected(view) != view) return false;
  const auto quad = vertices_of(frame, batch).first(6);
  const unsigned first = corners_reached(quad.first(3), view);
  const unsigned second = corners_reached(quad.last(3), view);
  const unsigned shared = first & second;
  // The two triangles must reach all four corners and share a diagonal. Top left, top right,
  // bottom right gives 0b1011 and top left, bottom right, bottom left gives 0b1101: together
  // 0b1111, shared 0b1001.
  const bool halves = (first | second) == 0b1111 && (shared == 0b1001 || shared == 0b0110);
  // Reaching the same corners is not enough, as the triangles could still leave a gap. Two
  // vertices at exactly equal positions make them meet along one edge.
  const auto joined = std::ranges::count_if(quad.first(3), [&](const Vertex& vertex) {
    return std::ranges::count(quad.last(3), vertex.position, &Vertex::position) > 0;
  });
  return halves && joined == 2 && is_opaque(batch.state, quad);
}

// With no array buffer bound, these are plain memory addresses, so the vertices must live until
// the draw call has returned. GL_TRUE turns colour bytes of 0 to 255 into 0 to 1.
void point_at(const Vertex* vertices) {
  constexpr GLsizei stride = sizeof(Vertex);
  glVertexAttribPointer(Shaders::position, 2, GL_FLOAT, GL_FALSE, stride, &vertices->position);
  glVertexAttribPointer(Shaders::uv, 2, GL_FLOAT, GL_FALSE, stride, &vertices->uv);
  glVertexAttribPointer(Shaders::color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, &vertices->color);
}

void draw_triangles(std::span<const Vertex> vertices) {
  point_at(vertices.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
}

void set_blend(Blend blend) {
  glEnable(GL_BLEND);
  // The factors expect premultiplied colours. Multiply gives under * (colour + 1 - alpha), so a
  // wholly transparent pixel changes nothing.
  switch (blend) {
    case Blend::normal: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
    case Blend::multiply: return glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void set_scissor(const Rect& clip, const Rect& view, const Rect& viewport) {
  if (clip == view) return glDisable(GL_SCISSOR_TEST);
  const Vec2 scale = viewport.size() / view.size();
  const auto column = [&](float x) {
    return static_cast<GLint>(std::lround(viewport.left + (x - view.left) * scale.x));
  };
  // Stage y grows downwards and the surface's upwards, so the clip's bottom gives the lower row.
  // With a view 100 high in a viewport 200 high from 0, a clip from 10 to 30 starts at row 140 and
  // is 40 high.
  const auto row = [&](float y) {
    return static_cast<GLint>(std::lround(viewport.top + (view.bottom - y) * scale.y));
  };
  glEnable(GL_SCISSOR_TEST);
  // The size is the difference of rounded edges, so clips that share an edge neither overlap nor
  // leave a gap.
  glScissor(column(clip.left), row(clip.bottom), column(clip.right) - column(clip.left),
            row(clip.top) - row(clip.bottom));
}

}  // namespace

// Needs the current context already, and sets state that the later draws rely on without setting
// it again.
Renderer::Renderer() : white_{make_gl_texture(1, 1, GL_RGBA, plain.data())} {
  glDisable(GL_DITHER);
  glClearColor(0, 0, 0, 1);
  for (const GLuint attribute : {Shaders::position, Shaders::uv, Shaders::color}) {
    glEnableVertexAttribArray(attribute);
  }
}

void Renderer::draw(const DrawList& frame, Vec2 surface_size, const Rect& viewport) {
  upload_textures(frame);
  const Target screen{0, surface_size, viewport};
  Batches batches = frame.batches;
  start_picture(frame, batches, screen);
  while (!batches.empty()) {
    const float alpha = batches.front().state.layer_alpha;
    // The search skips the first batch, so a run holds at least one and the loop always advances.
    const auto end = std::ranges::find_if(batches.subspan(1), [&](const DrawBatch& batch) {
      return batch.state.layer_alpha != alpha;
    });
    const Batches run{batches.begin(), end};
    // Solid batches need no layer. Faded one by one, overlapping batches would show through each
    // other, so a run at 0.5 is composed first and faded once. A run at 0 is skipped.
    if (alpha >= 1) {
      for (const DrawBatch& batch : run) draw_batch(frame, batch, screen);
    } else if (alpha > 0) {
      draw_layer(frame, run, screen);
    }
    batches = batches.subspan(run.size());
  }
}

void Renderer::bind(const Target& target) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  const Rect& area = target.viewport;
  glViewport(static_cast<GLint>(area.left), static_cast<GLint>(area.top),
             static_cast<GLsizei>(area.width()), static_cast<GLsizei>(area.height()));
}

/// Drops the batches that a later one hides, and clears the target unless that one fills it.
void Renderer::start_picture(const DrawList& frame, Batches& batches, const Target& target) {
  bind(target);
  const bool is_layer = target.framebuffer != 0;
  bool filled = false;
  // Goes from the last batch back, so the topmost backdrop wins and the most batches are dropped.
  // On the screen it must be solid; in a layer the alpha is ignored, as it applies later to the
  // whole layer.
  for (std::size_t i = batches.size(); i-- > 0 && !filled;) {
    filled = (is_layer || batches[i].state.layer_alpha >= 1) && hides_everything(frame, batches[i]);
    if (filled) batches = batches.subspan(i);
  }
  // A backdrop fills only the viewport, so the borders around a smaller one still need the clear.
  if (filled && target.viewport.size() == target.size) return;
  // A clear obeys the scissor, and one left from an earlier batch would limit it.
  glDisable(GL_SCISSOR_TEST);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw_layer(const DrawList& frame, Batches batches, const Target& screen) {
  const float alpha = batches.front().state.layer_alpha;
  resize_layer(screen.viewport.size());
  // Shortens only this function's copy of the span; the caller still steps over the full run.
  start_picture(frame, batches, layer_);
  for (const DrawBatch& batch : batches) draw_batch(frame, batch, layer_);

  const Rect& view = frame.view;
  // v is flipped because the layer's first row is its bottom one.
  const auto corner = [&](float u, float v) {
    return Vertex{{view.left + u * view.width(), view.bottom - v * view.height()}, {u, v}, plain};
  };
  bind(screen);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Mixes by the constant alone: at 0.25 a pixel becomes a quarter layer and three quarters
  // screen. Parts of the layer without a batch are black and fade in as black.
  glBlendColor(0, 0, 0, alpha);
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  glBindTexture(GL_TEXTURE_2D, layer_texture_);
  shaders_.use({.textured = true}, view);
  draw_triangles(std::array{corner(0, 1), corner(1, 1), corner(1, 0),  //
                            corner(0, 1), corner(1, 0), corner(0, 0)});
}

void Renderer::draw_batch(const DrawList& frame, const DrawBatch& batch, const Target& target) {
  const DrawState& state = batch.state;
  const auto vertices = vertices_of(frame, batch);
  const auto masks = masks_of(state);
  Rect clip = state.clip.intersected(frame.view);
  for (const DrawMask& mask : masks) {
    if (is_damaged(mask.texture)) return;
    // Maps the mask's unit square back to the stage, to spare the shader pixels that the mask
    // would blank. The margin of 1 leaves the exact border to the shader.
    clip = clip.intersected(mask.stage_to_uv.inverse()(Rect{0, 0, 1, 1}).widened(1));
  }
  if (vertices.empty() || !(clip.width() > 0 && clip.height() > 0)) return;
  if (is_damaged(state.texture)) return;

  set_scissor(clip, frame.view, target.viewport);
  // Blending would give the same pixels here, but would have to read the target.
  if (is_opaque(state, vertices)) {
    glDisable(GL_BLEND);
  } else {
    set_blend(state.blend);
  }
  // Mask i goes to unit i + 1, as the programs expect. Unit 0 is made active again because the
  // other binds rely on it.
  for (std::size_t i = 0; i < masks.size(); ++i) {
    glActiveTexture(GL_TEXTURE1 + i);
    glBindTexture(GL_TEXTURE_2D, masks[i].texture ? gl(masks[i].texture)->name() : white_);
    glActiveTexture(GL_TEXTURE0);
  }
  if (state.texture) glBindTexture(GL_TEXTURE_2D, gl(state.texture)->name());

  // Masks are rare, and a program fewer is a pause fewer while the driver compiles it.
  const bool tinted =
      !state.texture || !masks.empty() ||
      std::ranges::any_of(vertices, [](const Vertex& vertex) { return vertex.color != plain; });
  // An untinted program ignores vertex colours, which is right only when they are all plain.
  shaders_.use({state.texture != nullptr, tinted, masks.size()}, frame.view, masks);
  draw_triangles(vertices);
}

void Renderer::resize_layer(Vec2 size) {
  if (layer_.size == size) return;
  if (layer_.framebuffer == 0) glGenFramebuffers(1, &layer_.framebuffer);
  layer_.size = size;
  layer_.viewport = {0, 0, size.x, size.y};
  glBindFramebuffer(GL_FRAMEBUFFER, layer_.framebuffer);
  // Not every context that reads the preferred format can also draw into it.
  for (const GLenum format : {preferred_texture_format(), GLenum{GL_RGBA}}) {
    // Deleting name 0 does nothing, so the first round needs no special case; the second removes
    // the texture of the format that failed.
    glDeleteTextures(1, &layer_texture_);
    layer_texture_ =
        make_gl_texture(static_cast<int>(size.x), static_cast<int>(size.y), format, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, layer_texture_, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
  }
}

}  // namespace nidrello
