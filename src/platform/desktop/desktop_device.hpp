#pragma once

#include <optional>

#include "engine/ports/device.hpp"

namespace nidrello {

class DesktopDevice final : public Device {
 public:
  /// The window opens at `screen_pixels`, or at the usual size when none is given.
  explicit DesktopDevice(std::optional<Vec2> screen_pixels = std::nullopt);

  const DeviceInfo& info() const override { return info_; }
  WallTime wall_time() const override;
  std::chrono::seconds utc_offset() const override;
  void log(std::string_view line) override;
  bool open_url(const std::string& url) override;
  void request_exit() override { exit_requested_ = true; }
  std::size_t heap_bytes() const override;

  /// A desktop has no status bar, system bars or badge.
  void set_property(std::string_view, std::string_view) override {}

  bool exit_requested() const { return exit_requested_; }

 private:
  DeviceInfo info_;
  bool exit_requested_ = false;
};

}  // namespace nidrello
