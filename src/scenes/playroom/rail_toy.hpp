#pragma once

#include "engine/particles/emitter.hpp"
#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::playroom {

/// A toy that can steam out of the room on the left and back in to its place.
class RailToy : public DisplayObject {
 public:
  /// It takes no touches until a second after it is back.
  void move();

 protected:
  RailToy(ActivityGame& room, Vec2 parking);

  virtual void on_parked() {}

  ActivityGame& room_;

 private:
  void make_smoke();
  void puff(bool on);

  Vec2 parking_;
  Handle<Emitter> smoke_;  // Gone after a close-up, which clears all particles.
};

}  // namespace nidrello::playroom
