#pragma once

#include "core/display_object.hpp"

namespace nidrello::feeding {

class FeedingGame;

/// A picture of the kitchen.
std::string picture(std::string_view name);

/// Something that is picked up, carried and put back.
///
/// A tool that works by itself keeps the focus while it takes no touches, so that nothing else can
/// be picked up meanwhile. `rest` ends that.
class Tool : public DisplayObject {
 protected:
  /// While carried it is held `lift` above where it was grabbed.
  Tool(FeedingGame& table, std::string_view name, Vec2 home, float lift = 0);

  virtual void grabbed() {}
  virtual void carried() = 0;
  virtual void dropped() = 0;

  /// Tweens it back to its place, upright, in a time that goes by the distance. `to` holds whatever
  /// else is to change on the way.
  Sequence go_home(TweenTo to = {});
  Sequence go_home_in(Duration time);

  /// Gives up the focus and the baby's attention, and may be picked up again.
  void rest();

  /// The same, with the sound of being put down.
  void put_down();

  /// Lets the idle hints go on, unless another tool is in use by now.
  void end_use();

  FeedingGame& table_;
  const Vec2 home_;

 private:
  void pick_up();

  std::string_view name_;
};

/// The endless bounce of food that waits to be eaten.
void beckon(Node& food);

}  // namespace nidrello::feeding
