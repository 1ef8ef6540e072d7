#pragma once

#include "asset_builder/rig/figure.hpp"

namespace asset_builder::rig {

/// Writes the variant's skeleton with all its skins, and the atlas of their drawings.
void write_skeleton(Workshop& workshop, const Variant& variant);

}  // namespace asset_builder::rig
