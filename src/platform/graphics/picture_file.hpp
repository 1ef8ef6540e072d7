#pragma once

#include <optional>
#include <string>

#include "engine/ports/graphics.hpp"

struct SDL_Surface;

// PNG and JPEG files. Their bitmaps are not premultiplied.
namespace nidrello::picture_file {

/// Why a picture is refused, in a few words that name the rule; none where it is not.
using Fault = std::optional<std::string>;

/// From the header alone. None when the file is absent, no picture or absurdly large.
std::optional<Vec2> read_size(const std::string& path);

/// From the header alone, however large, as the decoder of its format reads it; nothing else is
/// read, inflated or decoded.
PictureHeader header(std::string_view bytes);

/// Why the file is not whole, or not within what encoders write, as far as can be told without
/// decoding it: a PNG's chunks with their checksums and rows, and no more deflate blocks or
/// inflated texts than encoders make; a JPEG's segments and scans up to its end, Huffman-coded and
/// of no more scans than encoders write, which decode each block no more often than theirs.
Fault fault(std::string_view bytes);

/// The same, and then the decode itself, as strict as at its draw and keeping no pixels.
Fault decoded_fault(std::string_view bytes);

struct Decoded {
  Bitmap bitmap;
  /// The file is there as it was read before, and its decoder refuses it or gives it at another
  /// size than its header.
  bool refused = false;
  std::string why;  ///< Why it is refused, when it is.
};

/// Decoded by the format that its signature names, each through its own library: a JPEG strictly,
/// refused at its decoder's first warning, and to opaque RGB however many inks it has; a PNG of any
/// colour type and depth to 8 bits of each of red, green, blue and alpha, refused at its decoder's
/// first error. Empty when the file is gone, damaged or holds a picture of another size than
/// `size`, the one read before. Any thread may call it.
Decoded decode(const std::string& path, Vec2 size);

std::string encode_png(const Bitmap& bitmap);
std::string encode_jpeg(const Bitmap& bitmap);

/// Frees the surface; none gives an empty bitmap.
Bitmap take_surface(SDL_Surface* surface);

}  // namespace nidrello::picture_file
