#pragma once

#include <charconv>
#include <span>
#include <stdexcept>

#include "playtest/options.hpp"

namespace nidrello::playtest {

/// Throws `std::invalid_argument` with the reason.
HarnessOptions parse_options(std::span<const std::string> arguments);

/// The whole text as a number from `lowest` to `highest`. Throws `std::invalid_argument`.
template <class Number>
Number parse_number(const std::string& text, Number lowest, Number highest) {
  Number value{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc{} || stop != end || !(lowest <= value && value <= highest)) {
    throw std::invalid_argument{"'" + text + "' is no number that fits here"};
  }
  return value;
}

}  // namespace nidrello::playtest
