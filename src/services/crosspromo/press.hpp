#pragma once

#include "engine/display/node.hpp"

namespace nidrello::crosspromo {

/// Follows a touch on a button. True when it has just lifted inside, having begun there.
inline bool completes_press(Node& button, const Touch& touch) {
  if (touch.began()) button.take_focus();
  if (!touch.lifted() || !button.has_focus()) return false;
  button.release_focus();
  return button.stage_bounds().touches(touch.position);
}

}  // namespace nidrello::crosspromo
