/*
 * Reads numbers, texts and times from JSON values of uncertain type; what doesn't fit comes back
 * as nullopt.
 */
#include "lib_ads/loose_json.hpp"

#include <cmath>
#include <cstdlib>

#include "engine/io/json.hpp"

namespace nidrello::ads {

std::optional<double> loose_number(const Json& value) {
  if (!value.is_string()) return as_number(value);
  const auto& text = value.get_ref<const std::string&>();
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  const auto read = static_cast<std::size_t>(end - text.c_str());
  // Only spaces may follow the number: "12 " gives 12, while "12px" is refused, and so is "1e999",
  // which overflows to infinity.
  if (read == 0 || text.find_first_not_of(' ', read) != std::string::npos ||
      !std::isfinite(number)) {
    return std::nullopt;
  }
  return number;
}

std::optional<std::string> loose_text(const Json& value) {
  return value.is_number() ? encode_json(value) : as_text(value);
}

std::optional<WallTime> loose_time(const Json& value) {
  const auto seconds = loose_number(value);
  // The bound keeps the cast to whole seconds in range; fractions are cut off.
  if (!seconds || std::abs(*seconds) > 1e12) return std::nullopt;
  return WallTime{std::chrono::seconds{static_cast<std::int64_t>(*seconds)}};
}

}  // namespace nidrello::ads
