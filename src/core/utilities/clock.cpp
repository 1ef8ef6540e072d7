/*
 * Splits a number of seconds into hours, minutes and seconds, so 93784 seconds read "26:03:04".
 */
#include "core/utilities/clock.hpp"

#include <fmt/core.h>

namespace nidrello {

std::string format_time(std::chrono::seconds time) {
  // Rounding down keeps `rest` from 0 to 3599, even for a negative time.
  const auto hours = std::chrono::floor<std::chrono::hours>(time);
  const std::chrono::seconds rest = time - hours;
  return fmt::format("{}:{:02}:{:02}", hours.count(), rest / 1min, (rest % 1min).count());
}

}  // namespace nidrello
