/*
 * Turns picture files and lines of text into textures, and draws frames into the letterboxed part
 * of a surface, to be shown or read back. A texture is given its size at once, together with a
 * function that makes its pixels. The textures share one ledger, through which `draw` learns of
 * abandoned GL names and deletes them. GL calls here come after `make_current`.
 */
#include "platform/graphics/gl_graphics.hpp"

#include <optional>

#include "platform/graphics/fonts.hpp"
#include "platform/graphics/gl_texture.hpp"
#include "platform/graphics/picture_file.hpp"
#include "platform/graphics/pixels.hpp"
#include "platform/graphics/renderer.hpp"

namespace nidrello {
namespace {

class GlGraphics final : public Graphics {
 public:
  GlGraphics(GlSurface& surface, Vec2 screen_pixels)
      : surface_{surface}, screen_pixels_{screen_pixels} {}

  std::shared_ptr<Texture> load_picture(
      const std::string& path, float blur,
      std::function<void(std::string_view why)> on_refused) override {
    const std::optional<Vec2> size = picture_file::read_size(path);
    if (!size) return nullptr;
    return std::make_shared<GlTexture>(
        ledger_, *size,
        [path, blur, size = *size] {
          // The lambda holds its own copies of the path, blur and size, so it needs neither the
          // caller's string nor this object when it runs.
          picture_file::Decoded decoded = picture_file::decode(path, size);
          // Premultiplying comes before the blur, or the unseen colour of transparent pixels would
          // bleed into their neighbours.
          pixels::premultiply(decoded.bitmap);
          pixels::blur(decoded.bitmap, blur);
          return decoded;
        },
        std::move(on_refused));
  }

  PictureHeader picture_header(std::string_view bytes) override {
    return picture_file::header(bytes);
  }

  std::optional<std::string> picture_fault(std::string_view bytes) override {
    return picture_file::fault(bytes);
  }
  PictureChecks picture_checks() override {
    return {picture_file::header, picture_file::decoded_fault};
  }

  Vec2 measure_text(const std::string& font_path, std::string_view line) override {
    return fonts_.measure(font_path, line);
  }

  std::shared_ptr<Texture> render_text(const std::string& font_path, float size,
                                       std::string_view line) override {
    Bitmap bitmap = fonts_.render(font_path, size, line);
    // A line with nothing to show, or a font that cannot be opened, gives no texture.
    if (bitmap.pixels.empty()) return nullptr;
    const Vec2 extent{bitmap.width, bitmap.height};
    // `extent` is read beforehand because the bitmap is moved into the lambda. Each call returns a
    // copy, so the pixels can be made again.
    return std::make_shared<GlTexture>(
        ledger_, extent, [bitmap = std::move(bitmap)] { return picture_file::Decoded{bitmap}; });
  }

  void present(const DrawList& frame) override {
    draw(frame);
    surface_.show();
  }

  Bitmap capture(const DrawList& frame) override {
    // Read back without `show`, since the back buffer's content is undefined after a swap.
    const Rect area = draw(frame);
    Bitmap bitmap{static_cast<int>(area.width()), static_cast<int>(area.height()), {}};
    // Four bytes a pixel, multiplied as `std::size_t` from the start so that a large frame does
    // not overflow `int`.
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    glReadPixels(static_cast<GLint>(area.left), static_cast<GLint>(area.top), bitmap.width,
                 bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL returns the bottom row first, while a `Bitmap` is wanted from the top.
    pixels::flip_rows(bitmap);
    pixels::make_opaque(bitmap);
    return bitmap;
  }

  std::string encode_png(const Bitmap& bitmap) override { return picture_file::encode_png(bitmap); }
  std::string encode_jpeg(const Bitmap& bitmap) override {
    return picture_file::encode_jpeg(bitmap);
  }

  std::size_t texture_bytes() const override { return ledger_->bytes; }

  TextureLimits texture_limits() override {
    surface_.make_current();
    TextureLimits limits;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limits.largest_size);
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &limits.units);
    return limits;
  }

 private:
  /// Returns the part of the surface that holds the frame.
  Rect draw(const DrawList& frame) {
    surface_.make_current();
    // Made at the first draw rather than in the constructor, as the context is sure to be current
    // here.
    if (!renderer_) renderer_.emplace();
    std::vector<GLuint>& abandoned = ledger_->abandoned;
    // Deleting needs the current context, so the names wait in the ledger until a frame is drawn.
    glDeleteTextures(static_cast<GLsizei>(abandoned.size()), abandoned.data());
    abandoned.clear();

    const Vec2 size = surface_.size_in_pixels();
    const Rect viewport = letterbox(size, screen_pixels_);
    renderer_->draw(frame, size, viewport);
    return viewport;
  }

  // Not owned, so the surface must outlive this object. `DesktopPlatform` sees to that by
  // declaring its window before its graphics.
  GlSurface& surface_;
  Vec2 screen_pixels_;
  std::shared_ptr<TextureLedger> ledger_ = std::make_shared<TextureLedger>();
  Fonts fonts_;
  std::optional<Renderer> renderer_;
};

}  // namespace

std::unique_ptr<Graphics> make_gl_graphics(GlSurface& surface, Vec2 screen_pixels) {
  return std::make_unique<GlGraphics>(surface, screen_pixels);
}

}  // namespace nidrello
