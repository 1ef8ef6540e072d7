/*
 * Gives toys a shared way to answer a tap: a press takes the focus, and only a lift that still has
 * it counts.
 */
#include "scenes/playroom/toy_tap.hpp"

#include "core/ui_effects.hpp"

namespace nidrello::playroom {
namespace {

const BounceCurve opening{{120ms, 120ms, 100ms, 90ms, 90ms}, {1.1f, 0.9f, 1, 0.95f, 1}};

}  // namespace

void on_toy_tap(Node& toy, ToyTap tap) {
  toy.on_touch([&toy, tap = std::move(tap)](const Touch& touch) {
    if (touch.began()) {
      stop_bounce(toy);
      toy.take_focus();
      if (tap.pressed) tap.pressed();
    } else if (touch.lifted() && toy.has_focus()) {
      // Focus goes before the callback runs, unless the toy asked to keep it.
      if (!tap.keeps_focus) toy.release_focus();
      if (tap.released) tap.released();
    }
    return true;
  });
}

void make_opener(ActivityGame& room, Node& item) {
  // The item holds its focus through the bounce, which keeps the room's hint from bouncing it too.
  // It must let go before the close-up opens.
  const Callback open = [&room, &item] {
    item.release_focus();
    room.open_close_up(scene_names::playroom_closeup, 100ms);
  };
  on_toy_tap(item, {.pressed = [&room] { room.game().sounds.play_sound("playroom_origami"); },
                    .released = [&item, open] { bounce(item, opening, {.callback = open}); },
                    .keeps_focus = true});
}

}  // namespace nidrello::playroom
