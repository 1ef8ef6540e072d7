/*
 * Steps one 64-bit state per draw and cuts integers or fractions from the result, so an added or
 * dropped draw shifts all later ones.
 */
#include "engine/basics/random.hpp"

#include <stdexcept>

namespace nidrello {

// SplitMix64: small, and well mixed even for neighbouring seeds.
std::uint64_t Random::next() {
  std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

int Random::between(int low, int high) {
  if (low > high) throw std::invalid_argument("random: the interval is empty");
  // Widened first, as the full `int` range would overflow: 1 to 6 counts 6, and a draw of 13 gives
  // 2.
  const auto count = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
  return static_cast<int>(low + static_cast<std::int64_t>(next() % count));
}

float Random::real(float low, float high) {
  constexpr float steps = 1 << 24;
  // The top 24 bits fit a float exactly, so the fraction stays below 1.
  return low + (high - low) * (static_cast<float>(next() >> 40) / steps);
}

}  // namespace nidrello
