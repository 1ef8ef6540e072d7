#pragma once

#include <string>

#include "asset_builder/job.hpp"
#include "asset_builder/sound/signal.hpp"

namespace asset_builder::sound {

/// Mixes and masters a ".sound" file, whose format docs/assets.md describes. The same name and
/// text always give the same samples.
Clip render_recipe(Workshop& workshop, const std::string& source);

}  // namespace asset_builder::sound
