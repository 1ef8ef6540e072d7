#pragma once

#include <optional>
#include <string>

#include "engine/basics/geometry.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello::ads {

/// Reads one record of a layout template, whatever the server has put in it.
class TemplateRecord {
 public:
  explicit TemplateRecord(const Json& json) : json_(json) {}

  const Json& operator[](std::string_view key) const;

  /// Kept within a range that the display can bear.
  std::optional<float> number(std::string_view key) const;
  float number(std::string_view key, float otherwise) const {
    return number(key).value_or(otherwise);
  }

  /// The members "<prefix>x" and "<prefix>y".
  Vec2 point(const std::string& prefix, Vec2 otherwise = {}) const;

  std::string text(std::string_view key, std::string_view otherwise = {}) const;
  bool flag(std::string_view key) const;
  std::optional<Color> color(std::string_view key) const;

 private:
  const Json& json_;
};

}  // namespace nidrello::ads
