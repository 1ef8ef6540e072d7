#pragma once

#include "scenes/playroom/rail_toy.hpp"
#include "scenes/playroom/wheels.hpp"

namespace nidrello::playroom {

/// Sets off at a tap, and has the baby's eyes follow it.
class Train : public RailToy {
 public:
  Train(ActivityGame& room, Vec2 parking, Callback departing);

  SoundSlot sound{game().sounds};

 private:
  void depart();
  void on_parked() override;

  Handle<Wheels> wheels_;
  Callback departing_;
};

}  // namespace nidrello::playroom
