#pragma once

#include "core/game.hpp"

namespace nidrello {

/// How a finger carries a node. The callbacks are all optional.
struct DragRules {
  /// It hangs this far above the finger, wherever it was taken hold of; and rises to there in a
  /// moment. Without this it keeps its distance from the finger, less `raise`.
  std::optional<float> hang;
  bool rises = true;  ///< False: a hanging node stays put until the finger moves.
  float raise = 0;
  bool jumps = false;  ///< With `hang`: it is there at once.
  /// It rises this far above the finger in that moment, though it is then carried as `hang` says,
  /// or at its distance from the finger.
  std::optional<float> lift;

  /// Its centre is at the finger.
  bool centred = false;

  /// It still has the focus when the finger has lifted, until its owner releases that.
  bool keeps_focus = false;

  std::function<bool()> can_grab;
  /// While this holds, a finger keeps hold of it where it is, without carrying it.
  std::function<bool()> pinned;
  Callback grabbed;  ///< May move the node to another layer.
  Callback moved;    ///< To end the drag from here, release the focus or stop taking touches.
  Callback released;

  /// After `grabbed`: where in its parent it will be once it has risen.
  std::function<void(Vec2)> held_at;
};

/// A "began" sent with `send_touch` hands the node a touch that is under way.
void make_draggable(Node& node, const Owner& owner, DragRules rules);

// These give the node's own sequence, to which more steps can be chained.

/// Drops it to `depth` below the screen's bottom edge, with the falling sound when it is seen.
/// `speed` is in units a millisecond.
Sequence fall(Game& game, Node& node, float depth = 50, float speed = 0.9f);
/// The same in a fixed time, however far it has to go.
Sequence fall(Game& game, Node& node, float depth, Duration time);

/// A tween to `to.position` that takes as long as the way is.
Sequence go_home(Node& node, const TweenTo& to, float speed = 0.9f);

/// Swings it about its anchor like a pendulum that comes to rest, in place of an earlier swing.
Sequence swing(Node& node, Duration delay = {});

}  // namespace nidrello
