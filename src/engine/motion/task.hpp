#pragma once

#include <deque>
#include <string>

#include "engine/motion/scheduler.hpp"

namespace nidrello {

/// A running sequence. Only `Sequence` and `Scheduler` look inside.
struct Task : Registration {
  struct Step {
    Duration duration{};
    Easing easing = Easing::linear;
    std::shared_ptr<const Life> target;
    /// Gets the eased progress, and whether the step has only just begun.
    std::function<void(float progress, bool first)> apply;
    Callback callback;
  };

  std::string name;
  TaskKind kind = TaskKind::tween;
  std::deque<Step> steps;  // A callback may add steps while it runs.
  bool repeats = false;

  std::size_t current = 0;
  bool current_begun = false;
  Duration step_start{};

  Duration step_end() const {
    return step_start + (current < steps.size() ? steps[current].duration : Duration{});
  }
};

}  // namespace nidrello
