/*
 * Decodes pictures on several threads, then makes their GL textures on the calling thread alone.
 * Upload fills in a texture's name and opacity; coverage needs no GL and decodes for itself,
 * keeping only brightness. Both pass their result through bitmap_of, which reports a refusal. The
 * shared ledger counts bytes and takes the names left at destruction.
 */
#include "platform/graphics/gl_texture.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>
#include <utility>

#include <GLES2/gl2ext.h>
#include <SDL.h>

#include "platform/graphics/pixels.hpp"

namespace nidrello {

GlTexture::GlTexture(std::shared_ptr<TextureLedger> ledger, Vec2 size, Source source,
                     std::function<void(std::string_view why)> on_refused)
    : ledger_{std::move(ledger)},
      size_{size},
      source_{std::move(source)},
      on_refused_{std::move(on_refused)} {
  // Counted from the size given here, not from what is decoded, so the destructor takes off the
  // same amount even if no pixels came.
  ledger_->bytes += bytes();
}

GlTexture::~GlTexture() {
  ledger_->bytes -= bytes();
  if (name_ != 0) ledger_->abandoned.push_back(name_);
}

float GlTexture::coverage(Vec2 uv) {
  if (!Rect{0, 0, 1, 1}.touches(uv)) return 0;
  if (!coverage_) {
    const picture_file::Decoded decoded = source_();
    const Bitmap& bitmap = bitmap_of(decoded);
    // Kept even when empty, so a picture without pixels is not decoded again at the next call.
    coverage_ = {bitmap.width, bitmap.height, pixels::brightness(bitmap)};
  }
  const auto& [width, height, values] = *coverage_;
  if (values.empty()) return 0;
  // At uv.x = 1 a width of 4 gives 4, brought back to the last column, 3.
  const int x = std::min(static_cast<int>(uv.x * static_cast<float>(width)), width - 1);
  const int y = std::min(static_cast<int>(uv.y * static_cast<float>(height)), height - 1);
  return static_cast<float>(values[y * width + x]) / 255;
}

void GlTexture::upload(std::span<GlTexture* const> textures) {
  if (textures.empty()) return;
  const GLenum format = preferred_texture_format();
  GLint longest_side = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &longest_side);

  std::vector<std::packaged_task<picture_file::Decoded()>> decodings;
  std::vector<std::future<picture_file::Decoded>> bitmaps;
  for (GlTexture* texture : textures) {
    // Runs on whichever thread takes it, so it makes no GL call. A texture listed twice would have
    // two threads write its opaque_.
    decodings.emplace_back([texture, format] {
      picture_file::Decoded decoded = texture->source_();
      texture->opaque_ = pixels::is_opaque(decoded.bitmap);
      if (format != GL_RGBA) pixels::swap_red_and_blue(decoded.bitmap);
      return decoded;
    });
    bitmaps.push_back(decodings.back().get_future());
  }

  std::atomic<std::size_t> next = 0;
  const auto decode = [&] {
    for (std::size_t i = next++; i < decodings.size(); i = next++) decodings[i]();
  };
  const std::size_t cores = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
  // Declared last, so that they are joined before the tasks and the counter they refer to are
  // destroyed, also when get() below throws.
  std::vector<std::jthread> helpers;
  // The calling thread decodes too: 3 textures on 8 cores start 2 helpers, a single one none.
  while (helpers.size() + 1 < std::min(cores, textures.size())) {
    helpers.emplace_back([&] {
      decode();
      // A decoder that fails leaves its message in storage that SDL frees by itself only for its
      // own threads.
      SDL_TLSCleanup();
    });
  }
  decode();

  for (std::size_t i = 0; i < textures.size(); ++i) {
    const picture_file::Decoded decoded = bitmaps[i].get();
    const Bitmap& bitmap = textures[i]->bitmap_of(decoded);
    // Set whatever the outcome, so needs_upload() turns false even where name_ stays 0.
    textures[i]->uploaded_ = true;
    if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > longest_side) continue;
    textures[i]->name_ = make_gl_texture(bitmap.width, bitmap.height, format, bitmap.pixels.data());
  }
}

// Here and not in the source, which may run on another thread. A picture too large for the GPU is
// not refused: it may suit another device.
const Bitmap& GlTexture::bitmap_of(const picture_file::Decoded& decoded) {
  if (decoded.refused) {
    // Emptied before the call: upload and coverage may each decode the same refused file, but only
    // the first reports it.
    if (const auto on_refused = std::exchange(on_refused_, {})) on_refused(decoded.why);
  }
  return decoded.bitmap;
}

GLenum preferred_texture_format() {
  const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions.find("GL_EXT_texture_format_BGRA8888") != std::string_view::npos ? GL_BGRA_EXT
                                                                                     : GL_RGBA;
}

GLuint make_gl_texture(int width, int height, GLenum format, const std::uint8_t* pixels) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // The default minifying filter needs mipmaps; none are made here, and the texture would be
  // incomplete with it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), width, height, 0, format,
               GL_UNSIGNED_BYTE, pixels);
  return name;
}

}  // namespace nidrello
