#pragma once

#include <cstddef>

#include <nlohmann/json_fwd.hpp>

namespace nidrello {

/// For the edges only: files, servers and native plugins. "engine/io/json.hpp" has the whole type.
using Json = nlohmann::json;

/// What a text from outside may cost its reader: its bytes, and the values that its parse builds,
/// where every value, key and container counts one. Its owner sets them from what real ones hold.
struct JsonLimits {
  std::size_t most_bytes = 0;
  std::size_t most_values = 0;
};

}  // namespace nidrello
