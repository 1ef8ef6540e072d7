#pragma once

#include <nlohmann/json_fwd.hpp>

namespace nidrello {

/// For the edges only: files, servers and native plugins. "engine/io/json.hpp" has the whole type.
using Json = nlohmann::json;

}  // namespace nidrello
