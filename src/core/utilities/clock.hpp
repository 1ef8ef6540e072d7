#pragma once

#include <string>

#include "engine/ports/device.hpp"

namespace nidrello {

/// As "1:02:05"; the hours go on past 24.
std::string format_time(std::chrono::seconds time);

/// The offset from UTC without daylight saving, positive east of Greenwich.
inline std::chrono::seconds get_timezone(const Device& device) {
  return device.utc_offset();
}

}  // namespace nidrello
