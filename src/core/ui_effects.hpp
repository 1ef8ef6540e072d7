#pragma once

#include <vector>

#include "engine/display/node.hpp"

namespace nidrello {

// An effect belongs to its node and ends with it, callbacks and all. It runs in a named slot of the
// node: a later effect in that slot replaces it, and its callback then never runs.

/// The time and the scale of each step.
struct BounceCurve {
  std::vector<Duration> times;
  std::vector<float> scales;
  std::vector<float> scales_y;  ///< Where they differ from `scales`.
};

namespace curves {

/// A pressed button.
inline const BounceCurve press{{80ms, 80ms, 80ms, 50ms, 50ms}, {1.2f, 0.9f, 1.1f, 0.95f, 1}};

/// A thing that asks to be touched, or answers a tap; `peaks` are its five scales.
inline BounceCurve wobble(std::vector<float> peaks = {1.2f, 0.9f, 1.1f, 0.95f, 1}) {
  return {{120ms, 120ms, 100ms, 50ms, 50ms}, std::move(peaks)};
}

}  // namespace curves

/// What the three kinds of bounce share.
struct StepOptions {
  std::string_view name = "bounce";
  bool loop = false;
  Callback callback;  ///< On the frame after the last step.
  std::vector<Easing> easings;
  std::vector<Callback> step_callbacks;  ///< Between the steps.

  // For `bounce` alone
  std::optional<Vec2> start_scale;
  float flipped = 1;  ///< -1 for a mirrored node.
  bool x_fixed = false;
  bool y_fixed = false;
};

/// Shows the node and takes its scale through the steps.
void bounce(Node& node, const BounceCurve& curve, const StepOptions& options = {});

/// Sets the scale whether or not a bounce was running.
void stop_bounce(Node& node, std::string_view name = "bounce", Vec2 end_scale = {1, 1},
                 Callback callback = {});

/// Moves the node by each offset in turn; or, when `fixed`, to each.
void bouncexy(Node& node, const std::vector<Duration>& times, const std::vector<Vec2>& offsets,
              const StepOptions& options = {}, bool fixed = false);

void bounce_alpha(Node& node, const std::vector<Duration>& times, const std::vector<float>& values,
                  const StepOptions& options = {});

/// Ends a `bouncexy` or a `bounce_alpha` where it is.
void stop_steps(Node& node, std::string_view name = "bounce", Callback callback = {});

/// `stop_steps` for a `bouncexy`, which also says so in the log of every build.
void stop_bouncexy(Node& node, std::string_view name = "bounce", Callback callback = {});

struct ShakeOptions {
  std::string name = "shake";
  float angle = 10;
  Duration time_min = 500ms;  ///< A cycle's period is drawn between these two.
  std::optional<Duration> time_max;
  std::optional<int> loops;  ///< None: without end.
  Vec2 reference_offset{};   ///< From the node's anchor to the point that it turns about.
  bool half_shake = false;   ///< Out and back only.
  float angle_decrease_factor = 0;
  std::vector<Easing> easings;  ///< Out, across, back.
  Callback callback;
  Callback turn_callback;
};

/// Swings the node to and fro, and leaves it at rotation 0.
void shake(Node& node, ShakeOptions options);
void stop_shake(Node& node, std::string_view name = "shake", Callback callback = {});

/// A shake that is kept ready, and ends at the angle that its node had when it was made.
class ShakeEffect {
 public:
  ShakeEffect(Node& node, ShakeOptions options);

  void start_shake();

  /// With `keep`, the node stays as it is.
  void stop_shake(bool keep = false);

 private:
  Handle<Node> node_;
  ShakeOptions options_;
  float orig_angle_;
  Vec2 orig_anchor_;
};

inline ShakeEffect add_shake_effect(Node& node, ShakeOptions options) {
  return {node, std::move(options)};
}

}  // namespace nidrello
