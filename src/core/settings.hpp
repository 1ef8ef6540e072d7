#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nidrello {

struct Settings;

/// The store or distributor that a build is made for.
enum class Target { vastrelo, play, amazon, itunes, windows };

std::optional<Target> parse_target(std::string_view name);

struct BuildOptions {
  Target target = Target::vastrelo;
  bool debug = false;

  /// "HOST:PORT", which stands for each of the maker's hosts.
  std::optional<std::string> host;

  /// Changes the target's settings before the game starts.
  std::function<void(Settings&)> adjust_settings;
};

}  // namespace nidrello
