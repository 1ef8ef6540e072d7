#pragma once

#include <string>

#include "asset_builder/sound/signal.hpp"

namespace asset_builder::sound {

/// Plays a tune in ABC notation on the sound font's instruments, in stereo, until it has rung out.
Clip play_score(const std::string& abc);

}  // namespace asset_builder::sound
