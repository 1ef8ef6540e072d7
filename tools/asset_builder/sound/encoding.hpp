#pragma once

#include <string>

#include "asset_builder/sound/signal.hpp"

namespace asset_builder::sound {

/// The bytes of an Ogg Vorbis file.
std::string to_ogg(const Clip& clip);

/// The bytes of a Core Audio file with 16-bit samples.
std::string to_caf(const Clip& clip);

}  // namespace asset_builder::sound
