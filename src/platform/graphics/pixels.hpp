#pragma once

#include "engine/ports/graphics.hpp"

// Work on bitmaps in memory. Any thread may call these.
namespace nidrello::pixels {

void premultiply(Bitmap& bitmap);
void swap_red_and_blue(Bitmap& bitmap);
void flip_rows(Bitmap& bitmap);
void make_opaque(Bitmap& bitmap);
bool is_opaque(const Bitmap& bitmap);

/// One byte a pixel: the brightness of a premultiplied bitmap.
std::vector<std::uint8_t> brightness(const Bitmap& bitmap);

/// Close to a Gaussian that fades out `reach` pixels away. The edges count as going on for ever.
void blur(Bitmap& bitmap, float reach);

}  // namespace nidrello::pixels
