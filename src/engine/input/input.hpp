#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "engine/display/node.hpp"

namespace nidrello {

/// Turns what fingers and keys do into one orderly touch at a time, and keeps the focus.
///
/// While a finger holds something, others are ignored; one that rests on nothing gives way to the
/// next. Moves are merged, so that there is at most one a frame whatever the device's rate.
class Input {
 public:
  Input(Engine& engine, Node& root) : engine_(engine), root_(root) {}

  /// Both wait for the next frame.
  void touch(TouchPhase phase, Vec2 position, FingerId finger = 1);
  void key(std::string name, KeyPhase phase);

  Node* focus() const { return focus_.get(); }

  /// Refused for a node of a hidden scene.
  void set_focus(Node& node);
  void clear_focus() { focus_.reset(); }

  // For the engine

  void deliver();

  /// Sends "cancelled" for the touch under way.
  void cancel_touch();

  /// Drops the focus, and ignores the rest of the touch under way.
  void abandon_touch();

 private:
  struct FingerEvent {
    TouchPhase phase;
    Vec2 position;
    FingerId finger;
  };

  struct Playing {
    FingerId finger;
    Touch touch;
    bool taken = false;
  };

  void handle(const FingerEvent& event);
  void handle(const KeyEvent& event);
  void begin(const FingerEvent& event);
  bool route(Touch touch);

  Engine& engine_;
  Node& root_;
  std::vector<std::variant<FingerEvent, KeyEvent>> queue_;
  std::optional<Playing> playing_;
  Handle<Node> focus_;
};

}  // namespace nidrello
