#include "scenes/feeding/toaster.hpp"

#include "core/ui_effects.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

Toaster::Toaster(FeedingGame& table, Vec2 place)
    : DisplayObject(table.game()),
      table_(table),
      lever_up_(add_image(picture("toaster1"), {77, 65})),
      lever_down_(add_image(picture("toaster2"), {77, 65})) {
  move_to(place);
  show_lever(false);
  on_touch([this](const Touch& touch) {
    if (touch.began()) {
      stop_bounce(*this);
      take_focus();
      table_.window_over = true;
    } else if (touch.lifted() && has_focus()) {
      take_touches(false);
      table_.sandwich() ? release_focus() : push_lever();
    }
    return true;
  });
}

// The focus stays here until the scene changes: a tool picked up meanwhile would be left in the
// air, and a tick pressed meanwhile would be won behind the close-up.
void Toaster::push_lever() {
  show_lever(true);
  sound_.keep_playing("feeding_toast_transition");
  sequence()
      .wait(300ms)
      .then([this] { table_.open_close_up(scene_names::feeding_closeup, 100ms); })
      .wait(200ms)
      .then([this] {
        show_lever(false);
        release_focus();
        take_touches(true);
      });
}

void Toaster::show_lever(bool down) {
  lever_up_.visible = !down;
  lever_down_.visible = down;
}

}  // namespace nidrello::feeding
