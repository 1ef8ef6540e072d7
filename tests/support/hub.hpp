#pragma once

#include "characters/activity.hpp"
#include "playtest/driver.hpp"

namespace nidrello {

/// From the launch, the menu or the hub into the activity, by touches alone: it goes home and comes
/// back until a baby wishes for it. False when the activity never opens.
bool enter_from_hub(Driver& game, Activity activity);

}  // namespace nidrello
