#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/headless/headless_device.hpp"

namespace nidrello {

struct Settings;

/// The build and the device that a harness plays on.
struct HarnessOptions {
  std::string target = "vastrelo";
  bool debug = false;
  DeviceKind device = DeviceKind::android;
  int api = 33;  ///< Counts only on Android.
  Vec2 screen{1136, 640};
  Insets unsafe;
  std::string locale = "en_US";
  std::uint64_t seed = 1;
  WallTime start = HeadlessDevice::default_start;
  std::string documents;  ///< Empty for a temporary folder.
  std::string resources;  ///< Empty for those that the build made.

  /// "HOST:PORT", which stands for each of the maker's hosts. With none, every request fails.
  std::optional<std::string> host;
  bool ads_fill = false;
  bool echo_log = false;

  /// Changes the target's settings before the game starts.
  std::function<void(Settings&)> settings;
};

}  // namespace nidrello
