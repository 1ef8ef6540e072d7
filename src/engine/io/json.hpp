#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/io/folder.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// None for a text that is malformed or absurdly nested.
std::optional<Json> parse_json(std::string_view text);

/// Why the text is over its limits, the cheapest rule first: "too large: N bytes, at most M", then
/// "too many values: more than M", counted without building anything. None when it is within them,
/// malformed or not.
std::optional<std::string> json_refusal(std::string_view text, const JsonLimits& limits);

/// As `parse_json`, and none for a text over its limits: past them, nothing more is built.
std::optional<Json> parse_json(std::string_view text, const JsonLimits& limits);

/// A copy kept of an answer, read under the limits of its answer. None, as for a file that does not
/// decode, also for one larger than they allow, which is not read.
std::optional<Json> read_json(const Folder& folder, std::string_view name,
                              const JsonLimits& limits);

/// Never throws: bytes that are not UTF-8 are replaced.
std::string encode_json(const Json& value);

/// The member of an object; null when it is absent or `object` is something else.
const Json& member(const Json& object, std::string_view key);

// A value of the wrong type counts as absent.
std::optional<bool> as_bool(const Json& value);
std::optional<double> as_number(const Json& value);
std::optional<std::string> as_text(const Json& value);

}  // namespace nidrello
