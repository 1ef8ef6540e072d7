#pragma once

#include "core/display_object.hpp"

namespace nidrello::care {

/// The box of baby powder and its sponge, which stays wherever it is let go.
class Powder : public DisplayObject {
 public:
  /// `rubbed_enough` runs once.
  Powder(Game& game, Callback rubbed_enough);

  /// The sponge bounces in a puff of powder, and can be taken from then on.
  void move_top();

 private:
  void rub();
  void puff_at(Vec2 place);
  void stop_puffing();

  Group& back_;
  Image& sponge_;
  Callback rubbed_enough_;
  SoundSlot move_sound_{game().sounds};
  Vec2 grab_point_{};
  float sum_distance_ = 0;
};

}  // namespace nidrello::care
