/*
 * Runs scale, position, alpha and rotation effects as sequences in named slots of a node. The
 * three bounces check their lists with `valid` and hand the steps to `run_steps`, which empties
 * the slot and chains them. A shake builds one cycle at a time, and the end of each cycle starts
 * the next with the loops and the angle that are left. `ShakeEffect` stores the node's first angle
 * and anchor, so that it can put them back when it is stopped midway.
 */
#include "core/ui_effects.hpp"

#include <utility>

#include "core/debug_log.hpp"
#include "engine/engine.hpp"

namespace nidrello {
namespace {

/// What each effect calls its list of values when it finds it missing or of the wrong length.
struct ValueFaults {
  const char* missing;
  const char* mismatched;
};

constexpr ValueFaults x_scale_faults{"UI EFFECTS: Scales table (x) not provided!",
                                     "UI EFFECTS: Lenghts of times and scales tables must match!"};
constexpr ValueFaults y_scale_faults{"UI EFFECTS: Scales table (y) not provided!",
                                     x_scale_faults.mismatched};
constexpr ValueFaults offset_faults{
    "UI EFFECTS: Offsets x table not provided!",
    "UI EFFECTS: Lenghts of times and x offsets tables must match!"};
constexpr ValueFaults alpha_faults{"UI EFFECTS: Scales table not provided!",
                                   x_scale_faults.mismatched};

// Reports the first fault only. The callers check before they touch the node, so a refused effect
// leaves the one already in the slot running.
bool valid(Node& node, std::size_t times, std::size_t values, const ValueFaults& faults) {
  const char* fault = times == 0        ? "UI EFFECTS: Times table not provided!"
                      : values == 0     ? faults.missing
                      : values != times ? faults.mismatched
                                        : nullptr;
  if (fault) node.engine().dispatch(DebugLine{fault});
  return !fault;
}

Easing easing_at(const std::vector<Easing>& easings, std::size_t i) {
  return i < easings.size() ? easings[i] : Easing::linear;
}

void next_frame(Node& node, Callback callback) {
  if (callback) node.after(0ms, std::move(callback));
}

/// `add_step(sequence, i, easing)` chains step i.
template <class AddStep>
void run_steps(Node& node, std::size_t count, const StepOptions& options, AddStep add_step) {
  // Must come before the new sequence is made, as both use the same slot name.
  node.cancel(options.name);
  Sequence steps = node.sequence(options.name);
  for (std::size_t i = 0; i < count; ++i) {
    add_step(steps, i, easing_at(options.easings, i));
    // Callbacks run between steps only: three steps use the first two, and a third is ignored.
    if (i + 1 < count && i < options.step_callbacks.size()) steps.then(options.step_callbacks[i]);
  }
  // A loop has no last step, so `callback` is not used with it.
  if (options.loop) {
    steps.repeat();
  } else if (options.callback) {
    // The callback is copied, because `options` is only a reference and the step runs after this
    // function has returned.
    steps.then([&node, callback = options.callback] { next_frame(node, callback); });
  }
}

/// Moves the point that the node turns about, and leaves the node where it is.
void shift_pivot(Node& node, Vec2 offset) {
  // The anchor is a fraction of the size: an offset of 10 on a node 100 wide adds 0.1 to it, and
  // moving the node by the same 10 cancels the jump. A node without a size would divide by zero,
  // so its anchor is left alone.
  if (node.width() > 0 && node.height() > 0)
    node.anchor += offset / Vec2{node.width(), node.height()};
  node.move_to(node.position() + offset);
}

void shake_cycle(Node& node, ShakeOptions options, float rest) {
  // Counts down before each cycle: with `loops` at 2 the tests see 2, 1 and 0, so two cycles run
  // and the third call ends the shake.
  if (options.loops && (*options.loops)-- <= 0) {
    node.rotation = 0;
    shift_pivot(node, -options.reference_offset);
    if (options.callback) options.callback();
    return;
  }

  const auto whole_ms = [](Duration time) { return static_cast<int>(time.count()); };
  const Duration period{node.engine().random().between(
      whole_ms(options.time_min), whole_ms(options.time_max.value_or(options.time_min)))};
  // A period of 400 ms is split into 100 out, 200 across and 100 back, as the way across is twice
  // as long. A half shake takes 200 out and 200 back.
  const Duration out_or_back = period / (options.half_shake ? 2 : 4);

  Sequence swings = node.sequence(options.name);
  const auto swing_out = [&](Duration time, float side, std::size_t phase) {
    swings.tween(node, time,
                 {.rotation = side * options.angle, .easing = easing_at(options.easings, phase)});
    swings.then(options.turn_callback);
    // With an angle of 10 and a factor of 0.1, the node swings to 10, then to -9, and the next
    // cycle starts at 8.1.
    options.angle *= 1 - options.angle_decrease_factor;
  };
  swing_out(out_or_back, 1, 0);
  if (!options.half_shake) swing_out(period / 2, -1, 1);
  swings.tween(node, out_or_back, {.rotation = rest, .easing = easing_at(options.easings, 2)});
  // `options` is copied here, after the swings have been added, so the next cycle gets the reduced
  // angle and the remaining loops.
  swings.then([&node, options, rest] { shake_cycle(node, options, rest); });
}

}  // namespace

void bounce(Node& node, const BounceCurve& curve, const StepOptions& options) {
  const std::vector<float>& scales_y = curve.scales_y.empty() ? curve.scales : curve.scales_y;
  const std::size_t count = curve.times.size();
  if (!valid(node, count, curve.scales.size(), x_scale_faults) ||
      !valid(node, count, scales_y.size(), y_scale_faults))
    return;

  if (options.start_scale) {
    node.x_scale = options.start_scale->x;
    node.y_scale = options.start_scale->y;
  }
  node.visible = true;
  run_steps(node, count, options, [&](Sequence& steps, std::size_t i, Easing easing) {
    TweenTo to{.easing = easing};
    // `flipped` applies to x alone: at -1 a scale of 1.2 becomes -1.2, which keeps a mirrored node
    // mirrored. A fixed axis is left out of the tween.
    if (!options.x_fixed) to.x_scale = curve.scales[i] * options.flipped;
    if (!options.y_fixed) to.y_scale = scales_y[i];
    steps.tween(node, curve.times[i], to);
  });
}

void stop_bounce(Node& node, std::string_view name, Vec2 end_scale, Callback callback) {
  // This only queues the callback, so the end scale is already set when it runs.
  stop_steps(node, name, std::move(callback));
  node.x_scale = end_scale.x;
  node.y_scale = end_scale.y;
}

void bouncexy(Node& node, const std::vector<Duration>& times, const std::vector<Vec2>& offsets,
              const StepOptions& options, bool fixed) {
  if (!valid(node, times.size(), offsets.size(), offset_faults)) return;
  run_steps(node, times.size(), options, [&](Sequence& steps, std::size_t i, Easing easing) {
    if (fixed) {
      steps.tween(node, times[i], {.position = offsets[i], .easing = easing});
      return;
    }
    // Adds just the progress made since the last call, so other moves of the node meanwhile are
    // kept. For an offset of 20, progress 0.25 and then 0.75 moves it by 5 and then by 10. `done`
    // returns to 0 at the end, ready for the next round of a loop.
    const auto move = [&node, offset = offsets[i], done = 0.0f](float progress) mutable {
      node.move_to(node.position() + offset * (progress - done));
      done = progress == 1 ? 0 : progress;
    };
    steps.animate(times[i], move, easing);
  });
}

void bounce_alpha(Node& node, const std::vector<Duration>& times, const std::vector<float>& values,
                  const StepOptions& options) {
  if (!valid(node, times.size(), values.size(), alpha_faults)) return;
  run_steps(node, times.size(), options, [&](Sequence& steps, std::size_t i, Easing easing) {
    steps.tween(node, times[i], {.alpha = values[i], .easing = easing});
  });
}

void stop_steps(Node& node, std::string_view name, Callback callback) {
  node.cancel(name);
  next_frame(node, std::move(callback));
}

void stop_bouncexy(Node& node, std::string_view name, Callback callback) {
  stop_steps(node, name, std::move(callback));
  node.engine().log("callback from stop");
}

void shake(Node& node, ShakeOptions options) {
  node.cancel(options.name);
  // The pivot moves once for the whole shake, not in each cycle. The angle that the node has now
  // is the one each cycle swings back to.
  shift_pivot(node, options.reference_offset);
  shake_cycle(node, std::move(options), node.rotation);
}

void stop_shake(Node& node, std::string_view name, Callback callback) {
  stop_steps(node, name, std::move(callback));
  node.rotation = 0;
}

ShakeEffect::ShakeEffect(Node& node, ShakeOptions options)
    : node_(node),
      options_(std::move(options)),
      orig_angle_(node.rotation),
      orig_anchor_(node.anchor) {}

void ShakeEffect::start_shake() {
  if (!node_) return;
  // Undoes what an unfinished run did to the pivot; otherwise `shake` would shift it a second
  // time.
  stop_shake();
  ShakeOptions options = options_;
  // Runs after `shake_cycle` has set the rotation to 0, and puts the stored angle in its place. It
  // captures no `this`, so it does not depend on the effect object staying where it is.
  options.callback = [&node = *node_, angle = orig_angle_, callback = options_.callback] {
    node.rotation = angle;
    if (callback) callback();
  };
  shake(*node_, std::move(options));
}

void ShakeEffect::stop_shake(bool keep) {
  if (!node_) return;
  node_->cancel(options_.name);
  if (keep) return;
  node_->rotation = orig_angle_;
  // A changed anchor means that the pivot is still shifted, and only then is the position moved
  // back. A second stop in a row therefore leaves the node in place.
  if (std::exchange(node_->anchor, orig_anchor_) != orig_anchor_)
    node_->move_to(node_->position() - options_.reference_offset);
}

}  // namespace nidrello
