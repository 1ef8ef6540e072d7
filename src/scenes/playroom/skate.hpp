#pragma once

#include "core/display_object.hpp"
#include "scenes/playroom/wheels.hpp"

namespace nidrello::playroom {

/// The skateboard, which wobbles, shoots off to the left and rolls back in from the right.
class Skate : public DisplayObject {
 public:
  Skate(Game& game, Vec2 parking, Callback tapped);

  /// The rider becomes its child; `parked` must take it off again.
  void move(Node& rider, Callback parked);

  /// It stays where it is, and `parked` never comes.
  void halt();

  SoundSlot sound{game().sounds};

 private:
  Vec2 parking_;
  Handle<Wheels> wheels_;
};

}  // namespace nidrello::playroom
