/*
 * Builds the steps of a task; nothing here runs them. Each call appends to the `Task` shared with
 * the `Scheduler`, whose `run` later calls a step's `apply` with the eased progress, or its
 * callback once it ends.
 */
#include "engine/motion/sequence.hpp"

#include <algorithm>
#include <vector>

#include "engine/display/node.hpp"
#include "engine/motion/task.hpp"

namespace nidrello {
namespace {

struct Track {
  float Node::*property;
  float to;
  float from = 0;
};

std::vector<Track> tracks_of(const TweenTo& to) {
  std::vector<Track> tracks;
  const auto add = [&](float Node::*property, std::optional<float> value) {
    if (value) tracks.push_back({property, *value});
  };
  // `position` wins over `x` and `y`; below, an axis's own scale wins over `scale`, so `scale` 2
  // with `x_scale` 3 gives 3 by 2.
  add(&Node::x, to.position ? to.position->x : to.x);
  add(&Node::y, to.position ? to.position->y : to.y);
  add(&Node::x_scale, to.x_scale ? to.x_scale : to.scale);
  add(&Node::y_scale, to.y_scale ? to.y_scale : to.scale);
  add(&Node::rotation, to.rotation);
  add(&Node::alpha, to.alpha);
  return tracks;
}

Duration not_negative(Duration duration) {
  return std::max(Duration{}, duration);
}

}  // namespace

Sequence& Sequence::tween(Node& target, Duration duration, const TweenTo& to) {
  auto apply = [&target, tracks = tracks_of(to)](float progress, bool first) mutable {
    for (Track& track : tracks) {
      // Read as the step begins, and afresh on each pass of a repeating sequence; the lambda is
      // mutable to keep it between frames.
      if (first) track.from = target.*track.property;
      target.*track.property =
          progress == 1 ? track.to : track.from + (track.to - track.from) * progress;
    }
  };
  task_->steps.push_back({not_negative(duration), to.easing, target.life(), std::move(apply)});
  return *this;
}

Sequence& Sequence::animate(Duration duration, std::function<void(float)> apply, Easing easing) {
  task_->steps.push_back({
      .duration = not_negative(duration),
      .easing = easing,
      .apply = [apply = std::move(apply)](float progress, bool) { apply(progress); },
  });
  return *this;
}

Sequence& Sequence::wait(Duration duration) {
  task_->steps.push_back({.duration = not_negative(duration)});
  return *this;
}

// A step of no duration, so it falls due at the very moment the step before it ends.
Sequence& Sequence::then(Callback callback) {
  if (callback) task_->steps.push_back({.callback = std::move(callback)});
  return *this;
}

// Sets a flag on the whole task: steps added after this call are repeated too.
Sequence& Sequence::repeat() {
  task_->repeats = true;
  return *this;
}

Sequence::operator Ticket() const {
  return Ticket{task_};
}

}  // namespace nidrello
