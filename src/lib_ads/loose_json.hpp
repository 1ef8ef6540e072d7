#pragma once

#include <optional>
#include <string>

#include "engine/basics/time.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello::ads {

// The ad servers write numbers as texts and texts as numbers as they please.

/// A finite number, or a text that reads wholly as one.
std::optional<double> loose_number(const Json& value);

/// A text, or a number written out.
std::optional<std::string> loose_text(const Json& value);

/// A number of seconds since the epoch that is not absurd.
std::optional<WallTime> loose_time(const Json& value);

}  // namespace nidrello::ads
