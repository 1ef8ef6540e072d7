#pragma once

#include "core/display_object.hpp"

namespace nidrello::care {

class CareGame;

/// Something that is carried to the baby once. Given, it vanishes into the baby's animation; let go
/// anywhere else, it falls off the screen. It takes no touches until it is told to.
class Tool : public DisplayObject {
 public:
  /// Pops up where it is from `from` to its full size, and can be taken when that is over.
  Sequence grow(Vec2 from = {0.01f, 0.01f});

 protected:
  /// `zone` is where the baby takes it.
  Tool(CareGame& care, std::string_view id, Rect zone);

  virtual void on_grabbed() {}
  virtual void on_given() = 0;

  /// The last thing it does. One that was given falls too, unseen.
  virtual void on_fallen(bool given) = 0;

  CareGame& care_;

 private:
  void leave_hand(bool given);
};

}  // namespace nidrello::care
