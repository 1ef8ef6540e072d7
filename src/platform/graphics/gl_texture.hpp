#pragma once

#include <functional>
#include <optional>
#include <span>

#include <GLES2/gl2.h>

#include "engine/ports/graphics.hpp"
#include "platform/graphics/picture_file.hpp"

namespace nidrello {

/// What the textures of one context share. A texture may die while another context is current, so
/// it only leaves its name here, for the next frame to delete.
struct TextureLedger {
  std::size_t bytes = 0;
  std::vector<GLuint> abandoned;
};

/// A texture that gets its pixels when it is first drawn.
class GlTexture final : public Texture {
 public:
  /// Gives premultiplied pixels, or none. It is called on any thread, and perhaps more than once.
  using Source = std::function<picture_file::Decoded()>;

  /// `on_refused` is called once, on the drawing thread, with why, when the source says that its
  /// file is refused.
  GlTexture(std::shared_ptr<TextureLedger> ledger, Vec2 size, Source source,
            std::function<void(std::string_view why)> on_refused = {});
  ~GlTexture() override;
  GlTexture(const GlTexture&) = delete;
  GlTexture& operator=(const GlTexture&) = delete;

  Vec2 size() const override { return size_; }
  float coverage(Vec2 uv) override;

  /// Decodes the textures side by side and hands them to the current context.
  static void upload(std::span<GlTexture* const> textures);

  bool needs_upload() const { return !uploaded_; }

  /// 0 when the picture turned out damaged.
  GLuint name() const { return name_; }
  bool opaque() const { return opaque_; }

 private:
  struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values;
  };

  std::size_t bytes() const { return static_cast<std::size_t>(size_.x * size_.y) * 4; }
  const Bitmap& bitmap_of(const picture_file::Decoded& decoded);

  std::shared_ptr<TextureLedger> ledger_;
  Vec2 size_;
  Source source_;
  std::function<void(std::string_view why)> on_refused_;
  std::optional<Coverage> coverage_;
  GLuint name_ = 0;
  bool uploaded_ = false;
  bool opaque_ = false;
};

/// Blue-first where the context has it: software renderers have their fast paths for that order.
GLenum preferred_texture_format();

/// Makes and binds a smooth, clamped texture. With no pixels it is one to draw into.
GLuint make_gl_texture(int width, int height, GLenum format, const std::uint8_t* pixels);

}  // namespace nidrello
