/*
 * Lets a finger carry nodes, and provides the falls, returns and swings that follow. A drag fixes
 * its offset from the finger when it begins and applies that to each move. Fingers are measured on
 * the stage but nodes in their parent, so positions are converted before use.
 */
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello {
namespace {

void call(const Callback& callback) {
  if (callback) callback();
}

/// Gives the distance from the node to the finger, on the stage.
Vec2 take_hold(Node& node, const DragRules& rules, Vec2 finger) {
  // A centred node has no offset, so `hang`, `lift` and `raise` do not apply to it.
  if (rules.centred) return {};
  const Vec2 offset = finger - node.stage_position();
  // `lift` wins over `hang` for the height of the rise. With `hang` 40 and the finger at 300 the
  // node rises to 260 on the stage, where the returned offset will also keep it.
  if (const std::optional<float> above = rules.lift ? rules.lift : rules.hang) {
    const float lifted = node.stage_to_parent(finger - Vec2{0, *above}).y;
    if (rules.jumps) {
      node.y = lifted;
    } else if (rules.rises) {
      node.sequence("lift").tween(node, 60ms, {.y = lifted, .easing = Easing::out_sine});
    }
  }
  if (!rules.hang) return offset + Vec2{0, rules.raise};
  return {offset.x, *rules.hang};
}

}  // namespace

void make_draggable(Node& node, const Owner& owner, DragRules rules) {
  node.on_touch(owner,
                [&node, rules = std::move(rules), offset = Vec2{}](const Touch& touch) mutable {
                  const bool pinned = rules.pinned && rules.pinned();
                  if (touch.began()) {
                    // Without the focus, the later moves of this touch do nothing.
                    if (rules.can_grab && !rules.can_grab()) return true;
                    node.take_focus();
                    call(rules.grabbed);
                    if (pinned) return true;
                    // Must follow `grabbed`: that may change the node's parent, in whose
                    // coordinates the rise is worked out.
                    offset = take_hold(node, rules, touch.position);
                    if (rules.held_at) rules.held_at(node.stage_to_parent(touch.position - offset));
                  } else if (node.has_focus()) {
                    // Ends a rise that is still under way, which would otherwise pull against the
                    // finger.
                    node.cancel("lift");
                    if (touch.moved() && !pinned)
                      node.move_to(node.stage_to_parent(touch.position - offset));
                    // The focus is gone before `released` runs, unless the rules keep it.
                    if (touch.lifted() && !rules.keeps_focus) node.release_focus();
                    call(touch.moved() ? rules.moved : rules.released);
                  }
                  return true;
                });
}

Sequence fall(Game& game, Node& node, float depth, float speed) {
  const float floor = node.stage_to_parent({0, game.screen.bottom + depth}).y;
  // From 100 down to a floor at 550, a speed of 0.9 takes 500ms.
  return fall(game, node, depth, Duration{(floor - node.y) / speed});
}

Sequence fall(Game& game, Node& node, float depth, Duration time) {
  if (node.visible) game.sounds.play_sound("care_fall");
  const float floor = node.stage_to_parent({0, game.screen.bottom + depth}).y;
  return node.sequence("fall").tween(node, time, {.y = floor, .easing = Easing::in_sine});
}

Sequence go_home(Node& node, const TweenTo& to, float speed) {
  // `to` must have a position; `value` throws without one.
  return node.sequence("return").tween(
      node, Duration{distance(node.position(), to.position.value()) / speed}, to);
}

Sequence swing(Node& node, Duration delay) {
  constexpr std::pair<float, Duration> swings[] = {{-21, 1000ms}, {10.5f, 750ms}, {-10.5f, 500ms},
                                                   {3.5f, 330ms}, {-3.5f, 166ms}, {0, 80ms}};
  node.cancel("swing");
  Sequence steps = node.sequence("swing");
  // The first stroke goes from the present angle to 21. The swings after it shrink until the last
  // ends at 0, 3326ms after the delay.
  steps.wait(delay).tween(node, 500ms, {.rotation = 21, .easing = Easing::out_sine});
  for (const auto& [angle, time] : swings)
    steps.tween(node, time, {.rotation = angle, .easing = Easing::in_out_sine});
  return steps;
}

}  // namespace nidrello
