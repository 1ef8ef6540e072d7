#pragma once

#include "core/game.hpp"

namespace nidrello {

/// A sum for grown-ups: two digits at most, and nothing to carry.
struct GateQuestion {
  static GateQuestion draw(Random& random);

  int a, b;

  int answer() const { return a + b; }
};

/// Stands before every link that leaves the app. `success` runs after a right answer, or at once
/// when the build has no gate; `fail` when the question is cancelled. A call while the gate is open
/// is dropped. Gives the dialog that this call opened, if any.
Handle<Node> show_dialog(Game& game, const Owner& owner, Callback success, Callback fail = {});

}  // namespace nidrello
