#pragma once

#include "core/display_object.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// A spoonful of the chosen syrup. It comes already held: the child's next touch, wherever it is,
/// carries it, and letting go anywhere sends it to the mouth.
class Spoon : public DisplayObject {
 public:
  Spoon(DoctorGame& doctor, int id, Vec2 position);

  const int id;

 private:
  bool touch(const Touch& touch);
  void fly_to_mouth();
  void to_mouth();

  DoctorGame& doctor_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Image& full_;
  Image& empty_;
  Vec2 offset_{};
};

}  // namespace nidrello::doctor
