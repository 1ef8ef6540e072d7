#pragma once

#include <chrono>

namespace nidrello {

using namespace std::chrono_literals;

/// A stretch of game time. It is fractional because a frame lasts 16 2/3 ms.
using Duration = std::chrono::duration<double, std::milli>;

/// The calendar's time, which goes on while the game is suspended or closed.
using WallTime = std::chrono::sys_seconds;

inline constexpr Duration frame_time{1000.0 / 60};

constexpr float in_seconds(Duration duration) {
  return static_cast<float>(duration.count() / 1000);
}

}  // namespace nidrello
