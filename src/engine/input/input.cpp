/*
 * Queues what fingers and keys do and passes it on in order when `deliver` is called. `playing_`
 * holds the one finger being followed, and events of other fingers that are not a new touch are
 * dropped. `route` offers a touch to the focused node, then to the listeners under it, and last to
 * the engine as an event; keys go to the alerts first.
 */
#include "engine/input/input.hpp"

#include <utility>

#include "engine/engine.hpp"

namespace nidrello {

void Input::touch(TouchPhase phase, Vec2 position, FingerId finger) {
  if (engine_.suspended()) return;
  // Looks back for this finger's latest event and overwrites it if it is a move. Any other phase
  // ends the search, so a move never slips in before its own "began". Events of other fingers and
  // keys are passed over.
  for (auto queued = queue_.rbegin(); phase == TouchPhase::moved && queued != queue_.rend();
       ++queued) {
    auto* earlier = std::get_if<FingerEvent>(&*queued);
    if (!earlier || earlier->finger != finger) continue;
    if (earlier->phase != TouchPhase::moved) break;
    earlier->position = position;
    return;
  }
  queue_.emplace_back(FingerEvent{phase, position, finger});
}

void Input::key(std::string name, KeyPhase phase) {
  if (engine_.suspended()) return;
  // Worked out before `name` is moved from below.
  const bool is_back =
      name == "back" || (name == "q" && engine_.device().info().kind == DeviceKind::simulator);
  queue_.emplace_back(KeyEvent{std::move(name), phase, is_back});
}

void Input::set_focus(Node& node) {
  const Scene* scene = scene_of(node);
  if (node.alive() && (!scene || scene == engine_.scenes().current())) focus_ = node;
}

void Input::deliver() {
  // The queue is emptied first, so input that a handler adds waits for the next delivery and does
  // not disturb this loop.
  for (const auto& event : std::exchange(queue_, {})) {
    std::visit([this](const auto& which) { handle(which); }, event);
  }
}

void Input::cancel_touch() {
  if (playing_)
    handle(FingerEvent{TouchPhase::cancelled, playing_->touch.position, playing_->finger});
}

void Input::abandon_touch() {
  playing_.reset();
  clear_focus();
}

void Input::handle(const KeyEvent& event) {
  if (!engine_.alerts().handle_key(event)) engine_.dispatch(event);
}

void Input::handle(const FingerEvent& event) {
  if (event.phase == TouchPhase::began) return begin(event);
  if (!playing_ || playing_->finger != event.finger) return;

  playing_->touch.position = event.position;
  const Touch touch = playing_->touch.as(event.phase);
  // Cleared before routing, so a listener that calls `cancel_touch` on the lift finds nothing left
  // to cancel.
  if (touch.lifted()) playing_.reset();
  route(touch);
}

void Input::begin(const FingerEvent& event) {
  if (playing_ && playing_->finger == event.finger) cancel_touch();  // Its lifting was lost.
  if (playing_ && playing_->taken && focus()) return;
  // A touch that begins during a scene change is not taken up, so its moves and its lift are
  // ignored too.
  if (engine_.scenes().changing()) return;

  playing_ = Playing{event.finger, {TouchPhase::began, event.position, event.position}};
  const bool taken = route(playing_->touch);
  // A listener may have called `abandon_touch` meanwhile, which leaves `playing_` empty.
  if (playing_) playing_->taken = taken;
}

bool Input::route(Touch touch) {
  Node* focused = focus();
  // The focused node gets the touch wherever it lies, and it counts as taken whatever the node
  // answers. Under an alert that covers the node, the touch takes the usual way.
  if (focused && !engine_.alerts().covers(*focused)) {
    focused->send_touch(touch);
    return true;
  }

  std::vector<Node*> listeners;
  root_.find_listeners(touch.position, listeners);
  for (Node* node : listeners) {
    if (node->send_touch(touch)) return true;
  }
  return engine_.dispatch(touch);
}

}  // namespace nidrello
