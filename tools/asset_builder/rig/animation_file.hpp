#pragma once

#include "asset_builder/rig/figure.hpp"

namespace asset_builder::rig {

/// Writes every animation and the two tables, for all variants.
void write_animations(Workshop& workshop);

}  // namespace asset_builder::rig
