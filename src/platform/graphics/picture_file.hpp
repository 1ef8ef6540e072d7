#pragma once

#include <optional>
#include <string>

#include "engine/ports/graphics.hpp"

struct SDL_Surface;

// PNG and JPEG files. Their bitmaps are not premultiplied.
namespace nidrello::picture_file {

/// From the header alone. None when the file is absent, no picture or absurdly large.
std::optional<Vec2> read_size(const std::string& path);

/// Whether the bytes are a whole picture of a sensible size, decoded to the last pixel.
bool decodes(std::string_view bytes);

/// Empty when the file is damaged. Any thread may call it.
Bitmap decode(const std::string& path);

std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap);

/// Frees the surface; none gives an empty bitmap.
Bitmap take_surface(SDL_Surface* surface);

}  // namespace nidrello::picture_file
