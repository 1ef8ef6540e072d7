/*
 * Works on pixels of four bytes with alpha last, mostly in place. The simple changes walk the
 * buffer once, while the blur repeatedly replaces the bitmap with an averaged and transposed copy
 * of itself. Nothing is kept between calls.
 */
#include "platform/graphics/pixels.hpp"

#include <algorithm>
#include <cmath>

namespace nidrello::pixels {
namespace {

constexpr std::size_t channels = 4;

// The buffer's size must be a multiple of four, or the walk steps over `end` without meeting it.
template <class Visit>
void for_each_pixel(Bitmap& bitmap, Visit visit) {
  std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
  for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += channels) visit(pixel);
}

/// Averages along the rows and writes them out as columns, so that two calls blur both ways.
Bitmap box_blur_and_transpose(const Bitmap& from, int radius) {
  Bitmap to{from.height, from.width, std::vector<std::uint8_t>(from.pixels.size())};
  const int span = 2 * radius + 1;
  for (int y = 0; y < from.height; ++y) {
    const std::uint8_t* const row = from.pixels.data() + channels * y * from.width;
    const auto at = [&](int x) { return row + channels * std::clamp(x, 0, from.width - 1); };
    std::array<int, channels> sum{};
    // The first window is centred on x = 0; positions left of the row repeat its first pixel.
    for (int x = -radius; x <= radius; ++x) {
      for (std::size_t c = 0; c < channels; ++c) sum[c] += at(x)[c];
    }
    for (int x = 0; x < from.width; ++x) {
      std::uint8_t* const out = to.pixels.data() + channels * (x * to.width + y);
      const std::uint8_t* const entering = at(x + radius + 1);
      const std::uint8_t* const leaving = at(x - radius);
      for (std::size_t c = 0; c < channels; ++c) {
        // Adding the radius, half of the span, rounds to nearest: at radius 1 a sum of 5 gives (5
        // + 1) / 3 = 2. The sum then slides by one pixel, so the cost per pixel does not grow with
        // the radius.
        out[c] = static_cast<std::uint8_t>((sum[c] + radius) / span);
        sum[c] += entering[c] - leaving[c];
      }
    }
  }
  return to;
}

}  // namespace

void premultiply(Bitmap& bitmap) {
  for_each_pixel(bitmap, [](std::uint8_t* pixel) {
    const unsigned alpha = pixel[3];
    if (alpha == 255) return;
    // Rounds to nearest: 200 at alpha 128 becomes (25600 + 127) / 255 = 100.
    for (int c = 0; c < 3; ++c)
      pixel[c] = static_cast<std::uint8_t>((pixel[c] * alpha + 127) / 255);
  });
}

void swap_red_and_blue(Bitmap& bitmap) {
  for_each_pixel(bitmap, [](std::uint8_t* pixel) { std::swap(pixel[0], pixel[2]); });
}

void flip_rows(Bitmap& bitmap) {
  const auto row = [&](int y) { return bitmap.pixels.data() + channels * y * bitmap.width; };
  // Stops at half the height, as going on would swap the rows back; the middle row of an odd
  // height stays.
  for (int y = 0; y < bitmap.height / 2; ++y) {
    std::swap_ranges(row(y), row(y + 1), row(bitmap.height - 1 - y));
  }
}

void make_opaque(Bitmap& bitmap) {
  for_each_pixel(bitmap, [](std::uint8_t* pixel) { pixel[3] = 255; });
}

bool is_opaque(const Bitmap& bitmap) {
  for (std::size_t i = 3; i < bitmap.pixels.size(); i += channels) {
    if (bitmap.pixels[i] != 255) return false;
  }
  return true;
}

std::vector<std::uint8_t> brightness(const Bitmap& bitmap) {
  std::vector<std::uint8_t> values(bitmap.pixels.size() / channels);
  const std::uint8_t* pixel = bitmap.pixels.data();
  for (std::uint8_t& value : values) {
    value = static_cast<std::uint8_t>((pixel[0] + 2 * pixel[1] + pixel[2]) / 4);
    pixel += channels;
  }
  return values;
}

void blur(Bitmap& bitmap, float reach) {
  // Put this way round, the test also turns away NaN.
  if (!(reach >= 1)) return;
  constexpr int passes = 3;
  // The radii of the three passes add up to about the reach: 10 gives radius 3, which spreads 9
  // pixels.
  const int radius = std::max(1, static_cast<int>(std::lround(std::min(reach, 1024.F) / passes)));
  // Two calls make a pass, and their even number leaves width and height as they were.
  for (int i = 0; i < 2 * passes; ++i) bitmap = box_blur_and_transpose(bitmap, radius);
}

}  // namespace nidrello::pixels
