#pragma once

#include "characters/skin_names.hpp"
#include "core/display_object.hpp"

namespace nidrello::dress_up {

class DressUpGame;

/// Throws out one sock at a time, and the next when that one is on a foot or has fallen.
class SockBasket : public DisplayObject {
 public:
  SockBasket(DressUpGame& room, Vec2 position);

  /// The places where a touch takes a sock off; they belong above the baby.
  void add_foot_areas();

  void throw_sock();

 private:
  void rock();
  void take_off(Foot foot, Vec2 worn_at, const Touch& touch);

  /// `already_on`: it comes off a foot, so the basket owes no other for it.
  void let_carry(Image& sock, int id, bool already_on);
  void drop(Image& sock, int id, bool already_on);
  void set_feet_touchable(bool on);

  DressUpGame& room_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Handle<Image> sock_;
  std::vector<Handle<Node>> foot_areas_;
};

}  // namespace nidrello::dress_up
