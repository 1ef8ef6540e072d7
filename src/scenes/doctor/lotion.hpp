#pragma once

#include "core/display_object.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// A tube that opens at a tap, squirts lotion onto the baby, and is then rubbed in over the rash
/// until the bar's step is full. A hand shows where to rub.
class Lotion : public DisplayObject {
 public:
  Lotion(DoctorGame& doctor, Vec2 position);

  void hint();
  void stop_hint();

  /// Takes the rubbing area and the hand away. False when that was done already.
  bool finish_rubbing();

 private:
  void squeeze_out();
  void add_touch_rect();
  bool rub(const Touch& touch);
  void play_lotion_chain(std::initializer_list<const char*> groups);

  DoctorGame& doctor_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Image& shadow_;
  Image& tube_;
  Image& cover_;
  Image& particle_;
  Handle<Image> hand_;
  Handle<Node> touch_rect_;
  float alpha_sum_ = 1;
  bool anim_ = false;
  bool rubbed_in_ = false;
};

}  // namespace nidrello::doctor
