#pragma once

#include "core/settings.hpp"

namespace nidrello {

/// The ending of a target's sound files on its devices.
constexpr std::string_view get_sfx_suffix(Target target) {
  return target == Target::itunes ? ".caf" : ".ogg";
}

}  // namespace nidrello
