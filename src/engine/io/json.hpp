#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// None for a text that is malformed or absurdly nested.
std::optional<Json> parse_json(std::string_view text);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string encode_json(const Json& value);

/// The member of an object; null when it is absent or `object` is something else.
const Json& member(const Json& object, std::string_view key);

// A value of the wrong type counts as absent.
std::optional<bool> as_bool(const Json& value);
std::optional<double> as_number(const Json& value);
std::optional<std::string> as_text(const Json& value);

}  // namespace nidrello
