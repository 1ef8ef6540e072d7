#pragma once

#include "engine/ports/platform.hpp"
#include "platform/desktop/desktop_device.hpp"
#include "platform/desktop/window.hpp"
#include "platform/plugins/stand_ins.hpp"

namespace nidrello {

class Engine;

/// A window, the loudspeaker, the network and the user's data directory. Throws, with a reason fit
/// for the player to read, when there are no resources or there is no display.
class DesktopPlatform {
 public:
  /// `window_pixels` gives the window another size than the usual one.
  explicit DesktopPlatform(std::optional<Vec2> window_pixels = std::nullopt);

  const Platform& ports() const { return ports_; }

  /// Feeds the engine input and frames until the window is closed or the game asks to end.
  void run(Engine& engine);

 private:
  std::string resources_path_;
  DesktopDevice device_;
  Window window_;
  std::unique_ptr<Graphics> graphics_;
  std::unique_ptr<Audio> audio_;
  std::unique_ptr<Network> network_;
  StandIns stand_ins_;
  Platform ports_;
};

}  // namespace nidrello
