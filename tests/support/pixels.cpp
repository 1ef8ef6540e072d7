#include "support/pixels.hpp"

#include <cmath>

#include <fmt/core.h>

namespace nidrello {

testing::AssertionResult looks_like(Color seen, unsigned rgb, int tolerance) {
  const Color wanted = Color::rgb(rgb);
  const auto byte = [](float value) { return std::lround(value * 255); };
  const auto near = [&](float a, float b) { return std::abs(byte(a) - byte(b)) <= tolerance; };
  return testing::AssertionResult{near(seen.r, wanted.r) && near(seen.g, wanted.g) &&
                                  near(seen.b, wanted.b)}
         << fmt::format("saw {:02x}{:02x}{:02x}, compared with {:06x}", byte(seen.r), byte(seen.g),
                        byte(seen.b), rgb);
}

Bitmap make_bitmap(const std::vector<std::vector<std::uint32_t>>& rows, int cell) {
  Bitmap bitmap{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell, {}};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      for (const int shift : {24, 16, 8, 0}) {
        bitmap.pixels.push_back(static_cast<std::uint8_t>(rows[y / cell][x / cell] >> shift));
      }
    }
  }
  return bitmap;
}

std::string damaged_png(std::string bytes) {
  constexpr std::size_t signature_and_header = 33;
  std::fill(bytes.begin() + signature_and_header, bytes.end(), 'x');
  return bytes;
}

}  // namespace nidrello
