#pragma once

#include "asset_builder/sound/curve.hpp"
#include "asset_builder/sound/line.hpp"
#include "asset_builder/sound/signal.hpp"

namespace asset_builder::sound {

/// One sounding of a recipe's line.
struct Take {
  Line& line;
  Dice& dice;
  double length;
  /// The factor on every frequency.
  double tuning;

  Curve curve(const std::string& key, std::optional<std::string> fallback = {}) const {
    return {line.text(key, std::move(fallback)), length};
  }
};

// Each gives the take's length in samples, at any level and with no envelope.

/// Sine partials over a gliding pitch: whistles, squeaks, springs and whatever rings when struck.
Samples tone(const Take& take);

/// A moving band of noise: air, cloth, steam and sliding.
Samples noise(const Take& take);

/// A random shower of tiny rings: beads, crackle and, when they rise in pitch, bubbles.
Samples grains(const Take& take);

/// A small child's voice.
Samples voice(const Take& take);

}  // namespace asset_builder::sound
