#pragma once

#include <map>
#include <memory>
#include <string>

#include <SDL_ttf.h>

#include "engine/ports/graphics.hpp"

namespace nidrello {

/// Measures and draws single lines of text, keeping each font file open once it has been used.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  /// At size 1.
  Vec2 measure(const std::string& path, std::string_view line);

  /// White and premultiplied; empty when there is nothing to show.
  Bitmap render(const std::string& path, float size, std::string_view line);

 private:
  using Font = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  TTF_Font* font(const std::string& path, int size);

  std::map<std::pair<std::string, int>, Font> open_;
};

}  // namespace nidrello
