#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace nidrello {

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Both ends included. Throws when `low` is above `high`.
  int between(int low, int high);

  /// From `low` up to, but without, `high`.
  float real(float low = 0, float high = 1);

  bool coin() { return between(0, 1) == 1; }

  /// One element of a range that is not empty.
  template <class Range>
  decltype(auto) pick(Range& range) {
    return std::begin(range)[between(0, static_cast<int>(std::size(range)) - 1)];
  }

  template <class Range>
  void shuffle(Range& range) {
    for (int i = static_cast<int>(std::size(range)) - 1; i > 0; --i) {
      std::swap(std::begin(range)[i], std::begin(range)[between(0, i)]);
    }
  }

 private:
  std::uint64_t next();

  std::uint64_t state_;
};

}  // namespace nidrello
