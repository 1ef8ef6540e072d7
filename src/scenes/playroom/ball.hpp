#pragma once

#include <array>

#include "core/display_object.hpp"

namespace nidrello::playroom {

/// The space hopper at rest. It is hidden while the baby bounces, whose figure has its own.
class Ball : public DisplayObject {
 public:
  Ball(Game& game, Callback tapped);

  void hint();
  void stop_hint();

  /// Back to the size it was made at.
  void settle();

 private:
  std::array<Image*, 4> parts() const { return {&shadow_, &ball_, &left_handle_, &right_handle_}; }

  Image& shadow_;
  Image& ball_;
  Image& left_handle_;
  Image& right_handle_;
};

/// A half-transparent pane the size of the ball with the baby on it, which takes touches and does
/// nothing with them.
class BallRect : public DisplayObject {
 public:
  BallRect(Game& game, Vec2 position);
};

}  // namespace nidrello::playroom
