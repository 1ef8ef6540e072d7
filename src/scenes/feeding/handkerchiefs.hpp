#pragma once

#include "scenes/minigame_frame/tissue.hpp"

namespace nidrello::feeding {

class FeedingGame;

/// The box whose handkerchiefs wipe the milk off the baby's mouth.
class Handkerchiefs : public DisplayObject {
 public:
  Handkerchiefs(FeedingGame& table, Vec2 place);

  void disable_touch() { tissue_.take_touches(false); }

 private:
  Tissue& add_tissue();

  FeedingGame& table_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Tissue& tissue_ = add_tissue();
};

}  // namespace nidrello::feeding
