/*
 * Measures and renders text with SDL_ttf, sharing one cache of open fonts keyed by path and size.
 * `measure` works at one large size and scales down to size 1, and `render` uses that measure to
 * pick a size that fits. A pointer from `font` holds only until a later call empties the cache.
 */
#include "platform/graphics/fonts.hpp"

#include <algorithm>
#include <cmath>

#include "platform/graphics/picture_file.hpp"
#include "platform/graphics/pixels.hpp"

namespace nidrello {
namespace {

/// Large, so that rounding to whole pixels does not show in a measure.
constexpr int measuring_size = 200;
constexpr float widest_line = 4096;
constexpr float largest_size = 512;
constexpr std::size_t most_open = 32;

}  // namespace

Fonts::Fonts() {
  TTF_Init();
}

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf still runs, and members are destroyed only after this
  // body.
  open_.clear();
  TTF_Quit();
}

Vec2 Fonts::measure(const std::string& path, std::string_view line) {
  TTF_Font* const face = font(path, measuring_size);
  if (!face) return {0, 1};
  int width = 0;
  TTF_SizeUTF8(face, std::string{line}.c_str(), &width, nullptr);
  return Vec2{width, TTF_FontHeight(face)} / float{measuring_size};
}

Bitmap Fonts::render(const std::string& path, float size, std::string_view line) {
  const float width = measure(path, line).x;
  if (width <= 0) return {};
  const float fitting = std::min({size, largest_size, widest_line / width});
  // Anything smaller would round to size 0. Written this way round, the test also turns away NaN.
  if (!(fitting >= 0.5F)) return {};
  TTF_Font* const face = font(path, static_cast<int>(std::lround(fitting)));
  if (!face) return {};
  Bitmap bitmap = picture_file::take_surface(
      TTF_RenderUTF8_Blended(face, std::string{line}.c_str(), {255, 255, 255, 255}));
  pixels::premultiply(bitmap);
  return bitmap;
}

TTF_Font* Fonts::font(const std::string& path, int size) {
  if (const auto found = open_.find({path, size}); found != open_.end()) return found->second.get();
  if (open_.size() >= most_open) open_.clear();
  TTF_Font* const face = TTF_OpenFont(path.c_str(), size);
  // Without hinting a line is as wide at every size as its measure says.
  if (face) TTF_SetFontHinting(face, TTF_HINTING_NONE);
  // A failed opening is kept as null, so the file is not tried again until the cache is emptied.
  open_.emplace(std::pair{path, size}, Font{face, TTF_CloseFont});
  return face;
}

}  // namespace nidrello
