/*
 * Reads short texts into numbers and curves, and gives a curve's value at a time. A curve's text
 * is a list of values, each with or without a time before it; missing times are filled in at once,
 * so that looking up needs only two lists of equal length.
 */
#include "asset_builder/sound/curve.hpp"

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>

#include <fmt/core.h>

#include "asset_builder/sound/signal.hpp"
#include "asset_builder/table.hpp"

namespace asset_builder::sound {

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (const auto piece : std::views::split(text, separator)) {
    pieces.emplace_back(piece.begin(), piece.end());
  }
  return pieces;
}

double to_value(std::string_view text) {
  // A note's place in this string is its number of semitones above C. "C#5" makes 0 + 1 - 9 + 12 =
  // 4 above 440.
  constexpr std::string_view scale = "C D EF G A B";
  const std::size_t step = text.empty() ? scale.npos : scale.find(text.front());
  if (step == scale.npos) return to_number(text);
  const bool sharp = text.substr(1).starts_with('#');
  const double octave = to_number(text.substr(sharp ? 2 : 1));
  return 440 * from_semitones(static_cast<double>(step + sharp) - 9 + 12 * (octave - 4));
}

Curve::Curve(std::string_view text, double length, const Reader& read) {
  std::vector<std::optional<double>> given;
  for (const std::string& point : split(text, ',')) {
    const std::size_t colon = point.find(':');
    const bool timed = colon != point.npos;
    given.push_back(timed ? std::optional(to_number(point.substr(0, colon))) : std::nullopt);
    values_.push_back(read(timed ? point.substr(colon + 1) : point));
  }
  if (given.empty()) throw std::runtime_error("a value is missing");
  given.front() = given.front().value_or(0);
  given.back() = given.back().value_or(length);

  times_.push_back(*given.front());
  // Spreads points without a time evenly up to the next that has one: four bare values over a
  // length of 3 land at 0, 1, 2 and 3. The last point has a time by now, which ends the search.
  for (std::size_t i = 1; i < given.size(); ++i) {
    std::size_t next = i;
    while (!given[next]) ++next;
    times_.push_back(
        std::lerp(times_.back(), *given[next], 1.0 / static_cast<double>(next - i + 1)));
  }
  if (!std::ranges::is_sorted(times_)) {
    throw std::runtime_error(fmt::format("the times of \"{}\" run backwards", text));
  }
}

double Curve::at(double time) const {
  // Finds the first time after `time`, so the two times divided by below differ. Where two points
  // share a time, the curve jumps and the later value holds.
  const std::size_t next = std::ranges::upper_bound(times_, time) - times_.begin();
  if (next == 0) return values_.front();
  if (next == times_.size()) return values_.back();
  const double progress = (time - times_[next - 1]) / (times_[next] - times_[next - 1]);
  return std::lerp(values_[next - 1], values_[next], progress);
}

}  // namespace asset_builder::sound
