/*
 * Turns a script into poses, frame after frame. The moves are first mixed into plain values for
 * each bone; then the bones are walked in order, and each gets a pose and a matrix that later
 * bones build on. The mix depends on the time alone, but springs and aims carry over from the
 * frame before, so one performer has to go through its script from start to end.
 */
#include "asset_builder/rig/performance.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace asset_builder::rig {
namespace {

using std::numbers::pi;
using Values = std::array<double, property_count>;

constexpr double frames_a_second = 60;

bool is_added(Manner manner) {
  return manner == Manner::wave || manner == Manner::bob || manner == Manner::hop;
}

/// How much of its values the move brings in at `time`, which is not before its start.
double weight(const Move& move, double time) {
  // From its end on a move counts as complete, so one without length never divides by zero. The
  // moves that stay then keep their full weight, while a dip with whole repeats is back at 0.
  const double part = time >= move.end ? 1 : (time - move.start) / (move.end - move.start);
  const double phase = part * move.repeats * pi;
  const double left = 1 - part;
  switch (move.manner) {
    case Manner::smooth: return (1 - std::cos(part * pi)) / 2;
    case Manner::even: return part;
    case Manner::in: return part * part;
    case Manner::out: return 1 - left * left;
    // At the start `eased` is 1, which gives 1 - 2.7 + 1.7 = 0; at the end it is 0, which gives 1.
    case Manner::pop: {
      const double eased = left * (1 + part * 0.7);  // Gathers speed before it overshoots.
      return 1 - 2.7 * std::pow(eased, 3) + 1.7 * eased * eased;
    }
    case Manner::wave: return std::sin(2 * phase);
    case Manner::hop: return std::abs(std::sin(phase));
    case Manner::dip:
    case Manner::bob: return std::pow(std::sin(phase), 2);
  }
  return 0;
}

/// The moves one over another; what the waves add comes on top of them all.
std::vector<Values> mix_moves(const Figure& figure, const Script& script, Frame& frame) {
  std::vector<Values> values(figure.bones.size(), std::to_array(neutral_values));
  frame.slots.resize(figure.slots.size());
  // Lasting moves go first and blend from whatever lies below: over a turn of 10, a move to 30 at
  // half weight gives 20. Added ones then bring their distance from neutral: a scale of 1.1 at
  // half weight adds 0.05.
  for (const bool added : {false, true}) {
    for (const Move& move : script.moves) {
      if (is_added(move.manner) != added || frame.time < move.start - 1e-6) continue;
      const double amount = weight(move, std::max(frame.time, move.start));
      // Drawings and visibility can't be blended. Moves that stay switch them at their start, the
      // others only while above 0.6, which is roughly the middle 44% of a single dip.
      const bool switched = (move.manner != Manner::dip && !added) || amount > 0.6;
      for (const auto& [bone, property, target] : move.bones) {
        double& value = values[bone][property];
        if (property == shown) {
          if (switched) value = target;
        } else {
          value += (target - (added ? neutral_values[property] : value)) * amount;
        }
      }
      if (!switched) continue;
      for (const SlotValue& slot : move.slots) frame.slots[slot.slot] = slot.drawing;
    }
  }
  return values;
}

/// Trails a value as a weight on a lightly damped spring would.
class Spring {
 public:
  /// How far behind it is, one frame later.
  double follow(double value) {
    constexpr double stiffness = 260, damping = 13;
    if (!position_) position_ = value;
    // The speed changes before the position. When the value jumps from 0 to 10, the first step
    // gives a speed of 43.3 and a position of 0.72, so the result is -9.28.
    speed_ += (stiffness * (value - *position_) - damping * speed_) / frames_a_second;
    *position_ += speed_ / frames_a_second;
    return *position_ - value;
  }

 private:
  std::optional<double> position_;
  double speed_ = 0;
};

class Performer {
 public:
  Performer(const Figure& figure, const Script& script)
      : figure_(figure),
        script_(script),
        world_(figure.bones.size()),
        springs_(figure.bones.size()),
        last_aims_(figure.bones.size()) {}

  Frame frame_at(double time) {
    Frame frame{.time = time};
    const std::vector<Values> values = mix_moves(figure_, script_, frame);
    for (std::size_t i = 0; i < figure_.bones.size(); ++i) {
      const Bone& bone = figure_.bones[i];
      // Parents, and the bones that others reach for, must come earlier in the list, or their
      // matrices would still be those of the frame before.
      const Matrix parent = bone.parent ? world_[*bone.parent] : Matrix(1);
      BonePose pose = in_own_axes(bone, values[i]);
      const Point position = figure_.local_position(bone) + pose.shift;
      if (bone.reaches) reach(i, pose, glm::inverse(parent), position);
      if (bone.spring > 0) pose.turn += swing(i, parent, position, time);
      world_[i] = parent * placement(position, figure_.local_angle(bone) + pose.turn, pose.scale);
      frame.bones.push_back(pose);
    }
    return frame;
  }

 private:
  BonePose in_own_axes(const Bone& bone, const Values& values) const {
    const double parent_angle = bone.parent ? figure_.bones[*bone.parent].angle : 0;
    // Scales are given along the figure's axes, so a bone that rests at a right angle to them has
    // its two swapped.
    const bool upright = std::abs(bone.angle) == 90;
    return {.shift = apply(placement({}, -parent_angle), {values[shift_x], values[shift_y]}),
            .turn = values[turn],
            .scale = {values[upright ? scale_y : scale_x], values[upright ? scale_x : scale_y]},
            .shown = values[shown] > 0};
  }

  void reach(std::size_t index, BonePose& pose, const Matrix& into_parent, Point position) {
    const Bone& bone = figure_.bones[index];
    const Point span = apply(into_parent, Point(world_[*bone.reaches][2])) - position;
    // Counted on from the frame before, so that a limb never spins the long way round.
    double& aim = last_aims_[index];
    // With 170 before and -175 now, the difference wraps to 15 and the aim goes on to 185.
    aim += wrapped(direction(span) - figure_.local_angle(bone) - aim);
    pose.turn += aim;
    pose.scale.x *=
        glm::length(span) / glm::distance(figure_.bones[*bone.reaches].position, bone.position);
  }

  double swing(std::size_t index, const Matrix& parent, Point position, double time) {
    const Bone& bone = figure_.bones[index];
    // What stands on top is swung by moving sideways, what sticks out by moving up and down.
    const Point pivot = apply(parent, position);
    const double travel =
        bone.position.x == 0 ? pivot.x : std::copysign(1, bone.position.x) * pivot.y;
    const double lag = springs_[index].follow(direction(Point(parent[0])) + travel * 0.6);
    // It dies down at the end, where the next animation starts from stillness.
    const double left = std::clamp((script_.duration - time) / 0.25, 0.0, 1.0);
    return std::clamp(lag * bone.spring, -20.0, 20.0) * left;
  }

  const Figure& figure_;
  const Script& script_;
  std::vector<Matrix> world_;
  std::vector<Spring> springs_;
  std::vector<double> last_aims_;
};

}  // namespace

std::vector<Frame> perform(const Figure& figure, const Script& script) {
  Performer performer(figure, script);
  // The small allowance keeps a rounding error from adding a frame. A duration of 1.01 gives 60.6,
  // so 61 steps and 62 frames with both ends. The duration must be above zero, since the time is
  // divided by the steps.
  const int last = static_cast<int>(std::ceil(script.duration * frames_a_second - 1e-6));
  std::vector<Frame> frames;
  for (int i = 0; i <= last; ++i) frames.push_back(performer.frame_at(script.duration * i / last));
  return frames;
}

}  // namespace asset_builder::rig
