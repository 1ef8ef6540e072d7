#pragma once

#include "core/display_object.hpp"

namespace nidrello::dress_up {

class DressUpGame;

/// Offers the hats in turn, the next as soon as the last has been let go.
class AccessoryBox : public DisplayObject {
 public:
  AccessoryBox(DressUpGame& room, Vec2 position);

  /// The place where a touch takes the hat off; it belongs above the baby.
  void add_head_area();

  void spawn_accessory();

 private:
  void take_off(const Touch& touch);

  /// `already_hat`: it comes off the head, so the box owes no other for it.
  void let_carry(Image& hat, int id, bool already_hat);
  void drop(Image& hat, int id);

  DressUpGame& room_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  int current_accessory_ = 1;
};

}  // namespace nidrello::dress_up
