#pragma once

#include <optional>
#include <string>

#include "engine/basics/geometry.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// A text without its quotes, a number in its shortest form, "nil" for null, and the rest as JSON.
std::string text_form(const Json& value);

/// A number, or a text that holds nothing but one.
std::optional<double> to_number(const Json& value);

/// A copy that shares nothing with its source.
Json copy_table(const Json& value);

/// A list of up to four components from 0 to 255 as a colour, unclamped; what is missing is 1.
Color rgb2lua(const Json& components);

}  // namespace nidrello
