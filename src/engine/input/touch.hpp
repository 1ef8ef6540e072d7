#pragma once

#include <cstdint>
#include <string>

#include "engine/basics/geometry.hpp"

namespace nidrello {

enum class TouchPhase { began, moved, ended, cancelled };

/// Goes to nodes; one that no node takes is dispatched as an event.
struct Touch {
  TouchPhase phase = TouchPhase::began;
  Vec2 position{};  ///< In content units on the stage.
  Vec2 start{};     ///< Where the finger went down.

  bool began() const { return phase == TouchPhase::began; }
  bool moved() const { return phase == TouchPhase::moved; }
  bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }

  /// The same touch in another phase, for handing it to another node.
  Touch as(TouchPhase other) const { return {other, position, start}; }
};

using FingerId = std::int64_t;

enum class KeyPhase { down, up };

/// Event. A listener that returns true has handled the key.
struct KeyEvent {
  std::string name;  ///< "back", or a key's name in lower case.
  KeyPhase phase = KeyPhase::down;

  /// The device's back key, or the simulator's "q".
  bool is_back = false;
};

}  // namespace nidrello
