#pragma once

#include "scenes/care/toy.hpp"

namespace nidrello::care {

/// The two drawers, of which the lower has the bear and the upper the cube. Closed, they are part
/// of the room's picture. An open one lies in three layers, with its toy in the middle one.
class Chest {
 public:
  /// With the bear rising from the open lower drawer.
  explicit Chest(CareGame& care);
  Chest(const Chest&) = delete;
  Chest& operator=(const Chest&) = delete;

  /// The child has taken that toy out: one open drawer closes behind it, without a sound.
  void give_up(ToyKind kind);

 private:
  struct Drawer {
    Image& back;
    Rectangle& rect;
    Image& front;
    Handle<Toy> toy;

    bool is_open() const { return front.visible; }
    void set_open(bool open) const { back.visible = front.visible = open; }
  };

  Drawer make_drawer(const char* front_file, Vec2 position, Group& rect_layer, Vec2 rect_position);
  void touch_lower();
  void touch_upper();
  void open(Drawer& drawer);
  void close(Drawer& drawer, Callback then = {});
  void small_drawer(Toy& toy, Callback then);
  void teddybear_in_drawer(bool with_sound);
  void toy_in_drawer();
  Sequence raise(Toy& toy, float to_y, Duration time);
  void take_touches(bool on);

  CareGame& care_;
  Drawer lower_;
  Drawer upper_;
};

}  // namespace nidrello::care
