#pragma once

#include "core/display_object.hpp"
#include "scenes/playroom/origami.hpp"

namespace nidrello::playroom {

/// The sheet, which takes one fold for each swipe along its arrow.
class Paper : public DisplayObject {
 public:
  Paper(Game& game, const Animal& animal, Vec2 position, Callback folded);

  void tint(int color);

  /// Waves `hand` along the arrow without end; the paper has none unless it is given one.
  Handle<Node> hand;
  void hint();
  void stop_hint();

 private:
  struct Stage {
    Group& pictures;
    Image& tint;
  };

  void touch(const Touch& touch);
  void next_step();

  std::vector<Stage> stages_;
  std::size_t folds_ = 0;
  Handle<Image> arrow_;
  Callback folded_;
};

}  // namespace nidrello::playroom
