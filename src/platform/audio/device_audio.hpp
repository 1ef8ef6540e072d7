#pragma once

#include <memory>

#include "engine/ports/audio.hpp"

namespace nidrello {

/// Audio on the default device, which is opened in the background. With none it is silent.
/// There is one device, so there may be only one of these at a time.
std::unique_ptr<Audio> make_device_audio();

}  // namespace nidrello
