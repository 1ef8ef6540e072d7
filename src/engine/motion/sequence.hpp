#pragma once

#include <optional>

#include "engine/basics/geometry.hpp"
#include "engine/basics/handle.hpp"
#include "engine/basics/time.hpp"
#include "engine/motion/easing.hpp"

namespace nidrello {

class Node;
struct Task;

/// Where a tween ends; what is left out stays as it is. `position` and `scale` stand for both axes.
struct TweenTo {
  std::optional<Vec2> position;
  std::optional<float> x, y;
  std::optional<float> scale, x_scale, y_scale;
  std::optional<float> rotation;
  std::optional<float> alpha;
  Easing easing = Easing::linear;
};

/// Steps that run one after another, each beginning at the very instant that the last one ended.
/// A tween starts from the values that its node has when its turn comes. When a tween's node is
/// destroyed, the rest of the sequence is dropped.
class Sequence {
 public:
  static constexpr Duration default_duration = 500ms;

  explicit Sequence(std::shared_ptr<Task> task) : task_(std::move(task)) {}

  Sequence& tween(Node& target, Duration duration, const TweenTo& to);
  Sequence& tween(Node& target, const TweenTo& to) { return tween(target, default_duration, to); }

  /// A tween of anything else: `apply` gets the progress from 0 to 1.
  Sequence& animate(Duration duration, std::function<void(float)> apply,
                    Easing easing = Easing::linear);

  Sequence& wait(Duration duration);

  /// An empty callback is skipped.
  Sequence& then(Callback callback);

  /// After the last step, begins again at the first, without end.
  Sequence& repeat();

  operator Ticket() const;

 private:
  std::shared_ptr<Task> task_;
};

}  // namespace nidrello
