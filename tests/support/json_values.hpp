#pragma once

#include <cstddef>

#include "engine/io/json.hpp"

namespace nidrello {

/// As the limits count them: every value, key and container counts one.
inline std::size_t values_in(const Json& value) {
  std::size_t count = 1;
  if (value.is_object()) {
    for (const auto& [key, member] : value.items()) count += 1 + values_in(member);
  } else if (value.is_array()) {
    for (const Json& element : value) count += values_in(element);
  }
  return count;
}

}  // namespace nidrello
