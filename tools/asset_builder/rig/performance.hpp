#pragma once

#include <string>
#include <vector>

#include "asset_builder/rig/script.hpp"

namespace asset_builder::rig {

/// A bone's departure from its rest, in its parent's frame.
struct BonePose {
  Point shift{};
  double turn = 0;
  Point scale{1, 1};
  bool shown = true;
};

struct Frame {
  double time = 0;
  std::vector<BonePose> bones;
  std::vector<std::string> slots;
};

/// Acts the script out frame by frame: limbs reach for their hands and feet, and whatever is on a
/// spring swings behind.
std::vector<Frame> perform(const Figure& figure, const Script& script);

}  // namespace asset_builder::rig
