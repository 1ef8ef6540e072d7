#pragma once

#include <string>

namespace nidrello {

class Engine;

/// Splits a skeleton resource into documents: one for each animation, a list of their names, a list
/// of their events and, when `stripped_file` is given, the skeleton without them. A skeleton that
/// cannot be read gives nothing.
void export_skeleton_animations(Engine& engine, const std::string& skeleton_file,
                                const std::string& stripped_file = {},
                                const std::string& prefix = "anim_");

}  // namespace nidrello
