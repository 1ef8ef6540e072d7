#pragma once

#include "scenes/playroom/origami.hpp"
#include "scenes/playroom/rail_toy.hpp"

namespace nidrello::playroom {

/// The animal that was made, on the craft table. It could ride like the train, but a tap on it
/// opens the close-up again.
class MiniOrigami : public RailToy {
 public:
  MiniOrigami(ActivityGame& room, Vec2 position, const Origami& made);
};

}  // namespace nidrello::playroom
