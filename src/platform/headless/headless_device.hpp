#pragma once

#include <map>
#include <vector>

#include "engine/ports/device.hpp"

namespace nidrello {

/// A device that does nothing but remember what it was told. Its fields are for reading and
/// setting.
class HeadlessDevice final : public Device {
 public:
  /// Monday 15 June 2026, 10:00 UTC.
  static constexpr WallTime default_start{std::chrono::seconds{1'781'517'600}};

  HeadlessDevice(DeviceInfo info, WallTime start) : info_{std::move(info)}, start_{start} {}

  /// Moves the wall clock, also backwards.
  void advance(Duration time) { elapsed_ += time; }

  const DeviceInfo& info() const override { return info_; }
  WallTime wall_time() const override;
  std::chrono::seconds utc_offset() const override { return time_zone; }
  void log(std::string_view line) override;
  bool open_url(const std::string&) override { return can_open_urls; }
  void request_exit() override { exited = true; }
  void set_property(std::string_view name, std::string_view value) override;
  std::size_t heap_bytes() const override;

  std::chrono::seconds time_zone{0};
  bool can_open_urls = true;
  bool exited = false;
  std::map<std::string, std::string, std::less<>> properties;

  /// Whether log lines also go to standard error.
  bool echo_log = false;
  std::vector<std::string> log_lines;

 private:
  DeviceInfo info_;
  WallTime start_;
  Duration elapsed_{};
};

}  // namespace nidrello
