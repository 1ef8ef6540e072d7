#pragma once

#include <vector>

#include "asset_builder/job.hpp"

namespace asset_builder {

/// SVG drawings, with their families and sheets, become PNG files in both sizes.
Step picture_step();

/// Files that the game reads as they are.
Step data_step();

/// The system's typefaces, under the names that the game asks for.
Step font_step();

/// The skeletons, atlases, animations and tables of the babies, from their one figure.
Step rig_step();

/// Recipes and their scores become clips in both formats.
Step sound_step();

inline std::vector<Step> all_steps() {
  return {
      sound_step(),  // First, as the music is the longest job.
      picture_step(), data_step(), font_step(), rig_step(),
  };
}

/// The baby's rig has sources of its own kind, which the general steps leave alone.
inline bool belongs_to_rig(const std::string& source) {
  return source.starts_with("animations/");
}

inline bool is_picture_table(const std::string& source) {
  return source.ends_with(".variants.csv") || source.ends_with(".sheet.csv");
}

}  // namespace asset_builder
