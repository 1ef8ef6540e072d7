#pragma once

#include "characters/activity.hpp"
#include "core/display_object.hpp"

namespace nidrello::hub {

/// A speech bubble that belongs to no baby: it opens its activity and hands over no look.
class LooseBubble : public DisplayObject {
 public:
  LooseBubble(Game& game, Vec2 position, Activity icon = Activity::care);
};

}  // namespace nidrello::hub
