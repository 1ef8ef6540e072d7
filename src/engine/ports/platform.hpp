#pragma once

#include <cstdint>
#include <string>

#include "engine/ports/audio.hpp"
#include "engine/ports/device.hpp"
#include "engine/ports/graphics.hpp"
#include "engine/ports/network.hpp"
#include "engine/ports/plugin_host.hpp"

namespace nidrello {

/// All that the engine is given of the world. The ports outlive the engine.
struct Platform {
  Device& device;
  Graphics& graphics;
  Audio& audio;
  Network& network;
  PluginHost& plugins;
  std::string resources_path;
  std::string documents_path;
  std::uint64_t seed = 1;
};

}  // namespace nidrello
