/*
 * Turns loosely typed JSON values into texts, numbers and colours, falling back on a default or on
 * nothing where a value does not fit.
 */
#include "core/utilities/values.hpp"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/io/json.hpp"

namespace nidrello {

std::string text_form(const Json& value) {
  if (value.is_null()) return "nil";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  return encode_json(value);
}

std::optional<double> to_number(const Json& value) {
  if (!value.is_string()) return as_number(value);
  const auto& text = value.get_ref<const std::string&>();
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The text must be used up to its end: "5px" gives none, and so does " 5", as `from_chars` skips
  // no spaces.
  const bool whole = error == std::errc{} && end == text.data() + text.size();
  return whole && std::isfinite(number) ? std::optional{number} : std::nullopt;
}

Json copy_table(const Json& value) {
  return value;
}

Color rgb2lua(const Json& components) {
  const auto component = [&](std::size_t index) {
    if (!components.is_array() || index >= components.size()) return 1.0f;
    // 51 becomes 0.2 and 510 becomes 2. An entry that gives no number counts as 255, thus 1.
    return static_cast<float>(as_number(components[index]).value_or(255) / 255);
  };
  return {component(0), component(1), component(2), component(3)};
}

}  // namespace nidrello
