#pragma once

#include <string>

#include "engine/io/json_fwd.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace nidrello {

/// Reads the JSON that docs/babies.md describes. Whatever is malformed, or names something that is
/// not there, throws a SkeletonError with the file and the item.
struct SkeletonReader {
  /// Multiplies every length that is read.
  float scale = 1;

  SkeletonData read_skeleton_data(const std::string& file, const Json& json,
                                  const Atlas& atlas) const;

  /// Appends one animation to the data's, or nothing when it throws. An animation of a file of its
  /// own gives that file's name as `file`.
  void read_animation(const Json& json, const std::string& name, SkeletonData& data,
                      const std::string& file = "animations") const;
};

}  // namespace nidrello
