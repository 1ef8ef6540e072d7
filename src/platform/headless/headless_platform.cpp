/*
 * Puts together a complete platform from its options and hands it out as one set of ports. The
 * ports are filled in last, from members built before them, so the order of the members in the
 * class matters.
 */
#include "platform/headless/headless_platform.hpp"

#include <filesystem>

#include "platform/graphics/gl_graphics.hpp"
#include "platform/network/http_network.hpp"
#include "platform/network/offline_network.hpp"
#include "platform/process.hpp"

namespace nidrello {

// When online, a poll waits up to two real seconds for requests under way; when offline, nothing
// is sent.
HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : device_{options.device, options.start},
      surface_{options.device.screen_pixels},
      graphics_{make_gl_graphics(surface_, options.device.screen_pixels)},
      network_{options.online ? make_http_network({.patience = 2s})
                              : std::make_unique<OfflineNetwork>()},
      stand_ins_{device_stand_ins(device_, options.stand_ins)},
      ports_{.device = device_,
             .graphics = *graphics_,
             .audio = audio_,
             .network = *network_,
             .plugins = stand_ins_,
             .resources_path =
                 options.resources.empty() ? process::resources_path() : options.resources,
             .documents_path = prepare_documents(options.documents),
             .seed = options.seed} {}

// Called while ports_ is being built. temporary_documents_ is declared first, so it already exists
// here, and its folder is removed after the other members are gone.
std::string HeadlessPlatform::prepare_documents(const std::string& wanted) {
  if (wanted.empty()) return temporary_documents_.emplace().path();
  // A folder that cannot be made is a device whose writes fail, which the game has to survive.
  std::error_code ignored;
  std::filesystem::create_directories(wanted, ignored);
  return wanted;
}

}  // namespace nidrello
