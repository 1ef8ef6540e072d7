#include "platform/desktop/desktop_platform.hpp"

#include <thread>

#include <SDL.h>

#include "engine/engine.hpp"
#include "platform/audio/device_audio.hpp"
#include "platform/desktop/window_events.hpp"
#include "platform/graphics/gl_graphics.hpp"
#include "platform/network/http_network.hpp"
#include "platform/plugins/device_stand_ins.hpp"
#include "platform/process.hpp"

namespace nidrello {
namespace {

using Clock = std::chrono::steady_clock;

/// After a longer stall the game goes on where it was, rather than leaping ahead.
constexpr Duration longest_frame = 100ms;

/// A little under a frame, so that a display which paces the frames is never kept waiting.
constexpr auto shortest_frame = 16ms;

/// With no data directory the game still plays, but none of its writes succeeds.
std::string user_data_path() {
  const std::unique_ptr<char, decltype(&SDL_free)> path{SDL_GetPrefPath("", "nidrello"), SDL_free};
  return path ? path.get() : "/dev/null";
}

}  // namespace

DesktopPlatform::DesktopPlatform(std::optional<Vec2> window_pixels)
    : resources_path_{process::resources_path()},
      device_{window_pixels},
      window_{"Nidrello", device_.info().screen_pixels, resources_path_ + "/icon.png"},
      graphics_{make_gl_graphics(window_, device_.info().screen_pixels)},
      audio_{make_device_audio()},
      network_{make_http_network()},
      stand_ins_{device_stand_ins(device_, {})},
      ports_{.device = device_,
             .graphics = *graphics_,
             .audio = *audio_,
             .network = *network_,
             .plugins = stand_ins_,
             .resources_path = resources_path_,
             .documents_path = user_data_path(),
             .seed = static_cast<std::uint64_t>(
                 std::chrono::system_clock::now().time_since_epoch().count())} {}

void DesktopPlatform::run(Engine& engine) {
  Clock::time_point last_frame = Clock::now();
  while (!device_.exit_requested()) {
    if (engine.suspended()) {
      SDL_WaitEvent(nullptr);
      last_frame = Clock::now();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) deliver_event(event, window_.size(), engine);
    if (engine.suspended()) continue;

    const Clock::time_point now = Clock::now();
    engine.frame(std::min<Duration>(now - last_frame, longest_frame));
    engine.draw();
    last_frame = now;
    std::this_thread::sleep_until(now + shortest_frame);
  }
  engine.dispatch(SystemEvent::exit);
}

}  // namespace nidrello
