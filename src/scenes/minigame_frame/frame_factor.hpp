#pragma once

#include <utility>

#include "engine/basics/time.hpp"

namespace nidrello {

/// Measures the time between its calls in frames of a thirtieth of a second.
class FrameFactor {
 public:
  double operator()(Duration now) { return (now - std::exchange(last_, now)) / (1000.0ms / 30); }

 private:
  Duration last_{};
};

}  // namespace nidrello
