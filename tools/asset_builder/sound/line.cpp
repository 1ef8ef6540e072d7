/*
 * Parses a recipe's line into a kind and its settings, and hands these out as text, numbers or
 * seconds. Lookups go through text, which notes the key in read_, so check_all_read makes sense
 * only once every reader is done.
 */
#include "asset_builder/sound/line.hpp"

#include <sstream>
#include <stdexcept>

#include "asset_builder/sound/curve.hpp"

namespace asset_builder::sound {

Line::Line(const std::string& text) {
  std::istringstream words(text);
  // A # ends the line only at the start of a word, so pitch=F#6 stays whole.
  for (std::string word; words >> word && !word.starts_with('#');) {
    const std::size_t equals = word.find('=');
    if (kind_.empty()) {
      kind_ = word;
    } else if (equals == word.npos) {
      throw std::runtime_error("\"" + word + "\" is not key=value");
    } else if (!settings_.emplace(word.substr(0, equals), word.substr(equals + 1)).second) {
      throw std::runtime_error("\"" + word + "\" repeats a setting");
    }
  }
}

std::string Line::text(const std::string& key, std::optional<std::string> fallback) {
  read_.insert(key);
  if (has(key)) return settings_.at(key);
  if (!fallback) throw std::runtime_error(kind_ + " needs " + key);
  return *fallback;
}

double Line::number(const std::string& key, std::optional<double> fallback) {
  // A fallback skips text and leaves the key unnoted, which does no harm: check_all_read looks
  // only at settings that are present.
  return fallback && !has(key) ? *fallback : to_value(text(key));
}

double Line::seconds(const std::string& key, std::optional<double> fallback) {
  const double value = number(key, fallback);
  if (value < 0) throw std::runtime_error(key + " is negative");
  return value;
}

void Line::check_all_read() const {
  for (const auto& [key, value] : settings_) {
    if (!read_.contains(key)) throw std::runtime_error(kind_ + " has no setting " + key);
  }
}

}  // namespace asset_builder::sound
