#pragma once

#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::playroom {

struct ToyTap {
  Callback pressed;
  Callback released;
  bool keeps_focus = false;  ///< Until `released` lets it go.
};

/// A press that first ends the toy's hint.
void on_toy_tap(Node& toy, ToyTap tap);

/// A tap bounces the item, and then opens the origami close-up.
void make_opener(ActivityGame& room, Node& item);

}  // namespace nidrello::playroom
