#pragma once

#include <optional>
#include <string>

#include "engine/ports/graphics.hpp"

struct SDL_Surface;

// PNG and JPEG files. Their bitmaps are not premultiplied.
namespace nidrello::picture_file {

/// From the header alone. None when the file is absent, no picture or absurdly large.
std::optional<Vec2> read_size(const std::string& path);

/// From the header alone, however large: a JPEG's as its decoder reads it. None when the bytes
/// begin no picture, or a header that the decoder refuses.
std::optional<Vec2> header_size(std::string_view bytes);

/// Whether every part of the file is there and undamaged, as far as can be told without decoding
/// it: a PNG's chunks with their checksums, a JPEG's segments and scans up to its end,
/// Huffman-coded and of no more scans than encoders write, which decode each block no more often
/// than theirs.
bool is_whole(std::string_view bytes);

struct Decoded {
  Bitmap bitmap;
  /// The file is there as it was read before, and its decoder refuses it or gives it at another
  /// size than its header.
  bool refused = false;
};

/// Decoded by the format that its signature names. Empty when the file is gone, damaged or holds a
/// picture of another size than `size`, the one read before. Any thread may call it.
Decoded decode(const std::string& path, Vec2 size);

std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap);

/// Frees the surface; none gives an empty bitmap.
Bitmap take_surface(SDL_Surface* surface);

}  // namespace nidrello::picture_file
