#pragma once

#include <optional>

#include "engine/ports/platform.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/offscreen_surface.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "platform/plugins/device_stand_ins.hpp"

namespace nidrello {

struct HeadlessOptions {
  DeviceInfo device;
  WallTime start = HeadlessDevice::default_start;
  std::uint64_t seed = 1;
  std::string documents;  ///< Empty for a temporary folder.
  std::string resources;  ///< Empty for those beside the executable.
  bool online = false;    ///< Otherwise every request fails.
  StandInOptions stand_ins;
};

/// The real renderer, files and HTTP, with no window, no loudspeaker and a clock that is moved by
/// hand. A process may hold several.
class HeadlessPlatform {
 public:
  explicit HeadlessPlatform(const HeadlessOptions& options = {});

  const Platform& ports() const { return ports_; }
  HeadlessDevice& device() { return device_; }
  const HeadlessDevice& device() const { return device_; }
  StandIns& stand_ins() { return stand_ins_; }

 private:
  std::string prepare_documents(const std::string& wanted);

  std::optional<TemporaryFolder> temporary_documents_;
  HeadlessDevice device_;
  OffscreenSurface surface_;
  std::unique_ptr<Graphics> graphics_;
  SilentAudio audio_;
  std::unique_ptr<Network> network_;
  StandIns stand_ins_;
  Platform ports_;
};

}  // namespace nidrello
