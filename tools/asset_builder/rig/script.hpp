#pragma once

#include <map>
#include <string>
#include <vector>

#include "asset_builder/rig/figure.hpp"

namespace asset_builder::rig {

/// What a script can say of a bone, all relative to its rest and along the figure's axes.
enum Property { shift_x, shift_y, turn, scale_x, scale_y, shown, property_count };

inline constexpr double neutral_values[property_count] = {0, 0, 0, 1, 1, 1};

/// How a move spends its time.
enum class Manner {
  // These go to the values and stay.
  smooth,
  even,
  in,
  out,
  pop,
  // This goes and comes back.
  dip,
  // These add the values: to either side, to one side softly, and to one side with a bounce.
  wave,
  bob,
  hop,
};

struct BoneValue {
  std::size_t bone;
  Property property;
  double value;
};

struct SlotValue {
  std::size_t slot;
  std::string drawing;  ///< Empty for none.
};

/// One line of a script. Times are in seconds.
struct Move {
  double start = 0;
  double end = 0;
  Manner manner = Manner::smooth;
  double repeats = 1;
  std::vector<BoneValue> bones;
  std::vector<SlotValue> slots;
};

struct Cue {
  double time;
  std::string event;
  bool free_channel;
};

struct Script {
  double duration = 0;
  std::vector<Move> moves;  ///< By their start.
  std::vector<Cue> cues;
};

/// Reads "acting/all.txt" and what it includes; docs/babies.md describes the language. An error
/// names the file and the line.
std::map<std::string, Script> read_scripts(Workshop& workshop, const Figure& figure);

}  // namespace asset_builder::rig
