#pragma once

#include "core/display_object.hpp"

namespace nidrello::dress_up {

// The things in the bedroom that only answer a touch.

/// A gleam sweeps over its glass after each touch.
class Mirror : public DisplayObject {
 public:
  Mirror(Game& game, Vec2 position);

  void shine(Callback done = {});

 private:
  void touch(const Touch& touch);

  Image& shine_;
  SoundSlot chime_;
};

void add_pillows(Game& game, Group& layer);

/// The six drawers and the cabinet.
void add_drawers(Game& game, Group& layer);

}  // namespace nidrello::dress_up
