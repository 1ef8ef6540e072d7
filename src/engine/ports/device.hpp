#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/basics/geometry.hpp"
#include "engine/basics/time.hpp"

namespace nidrello {

/// The desktop counts as the simulator.
enum class DeviceKind { android, ios, windows, simulator };

struct Locale {
  std::string identifier = "en_US";
  std::string language = "en";
  std::string ui_language = "en";
  std::string country = "US";

  /// From the likes of "de", "pt_BR", "pt-BR" or "fr_FR.UTF-8".
  static Locale parse(std::string_view identifier);
};

/// The margins of the screen, in pixels, that a cut-out or a system bar can hide.
struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

struct DeviceInfo {
  DeviceKind kind = DeviceKind::simulator;
  int android_api = 0;  ///< 0 off Android.
  Vec2 screen_pixels{1136, 640};
  Insets unsafe;
  Locale locale;
  std::string model = "desktop";
  std::string platform_version;
  std::string app_version = "1.33";
  std::string package_id = "com.tovaki.premium.nidrello";
  std::string engine_build = "2026.1";

  /// Whatever else this kind of device tells about itself, by name, for the debug console.
  std::vector<std::pair<std::string, std::string>> details;

  /// "Android", "iPhone OS", "Win" or, for the simulator, "Linux".
  std::string_view platform_name() const;
};

/// The device around the game.
class Device {
 public:
  virtual ~Device() = default;

  virtual const DeviceInfo& info() const = 0;
  virtual WallTime wall_time() const = 0;

  /// How far the device's clocks are ahead of UTC, without daylight saving.
  virtual std::chrono::seconds utc_offset() const = 0;

  virtual void log(std::string_view line) = 0;
  virtual bool open_url(const std::string& url) = 0;
  virtual void request_exit() = 0;

  /// A native setting by name: the status bar, immersive mode, the activity indicator, the badge.
  virtual void set_property(std::string_view name, std::string_view value) = 0;

  /// The bytes that the allocator has handed out and not got back.
  virtual std::size_t heap_bytes() const = 0;
};

}  // namespace nidrello
