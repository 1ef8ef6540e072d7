#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace asset_builder::sound {

/// One line of a recipe: a kind, then settings written key=value.
class Line {
 public:
  /// Of a blank line or a comment, the kind is empty.
  explicit Line(const std::string& text);

  const std::string& kind() const { return kind_; }
  bool has(const std::string& key) const { return settings_.contains(key); }

  /// These throw when the setting is absent and has no fallback.
  std::string text(const std::string& key, std::optional<std::string> fallback = {});
  double number(const std::string& key, std::optional<double> fallback = {});
  /// Also throws when it is negative.
  double seconds(const std::string& key, std::optional<double> fallback = {});

  /// Throws if there is a setting that nothing has asked for, which is most likely misspelt.
  void check_all_read() const;

 private:
  std::string kind_;
  std::map<std::string, std::string> settings_;
  std::set<std::string> read_;
};

}  // namespace asset_builder::sound
