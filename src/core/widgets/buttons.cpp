/*
 * Handles a press in two stages: touch-down takes the focus, clicks and calms the picture, and a
 * release with focus bounces the button, then frees the focus and calls back.
 */
#include "core/widgets/buttons.hpp"

#include "core/ui_effects.hpp"

namespace nidrello {

Button::Button(Game& game, const char* picture, float size, Vec2 position, Callback on_press)
    : DisplayObject(game), callback(std::move(on_press)), btn_(add_image(picture, Vec2{size})) {
  move_to(position);
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void Button::touch(const Touch& touch) {
  if (touch.began()) {
    take_focus();
    game().sounds.button_sound();
    // The wobble runs on the picture and the press on the button itself, so neither replaces the
    // other.
    stop_bounce(btn_);
    cancel("spin");
    btn_.rotation = 0;
  } else if (touch.lifted() && has_focus()) {
    if (used) return release_focus();
    bounce(*this, curves::press, {.callback = [this] {
      // `callback` is read only now, so the owner may still change it during the bounce.
      release_focus();
      if (callback) callback();
    }});
  }
}

TickButton::TickButton(Game& game, Vec2 position, Callback on_press)
    : Button(game, "images/ui/tick.png", 55, position, std::move(on_press)) {
  bounce();
}

void TickButton::bounce() {
  // The last step goes from 1 to 1 and is a pause of four seconds between wobbles. The qualifier
  // is needed because the member hides the free function.
  nidrello::bounce(btn(),
                   {{200ms, 120ms, 120ms, 200ms, 200ms, 4000ms}, {1.1f, 0.9f, 1.1f, 0.95f, 1, 1}},
                   {.loop = true});
}

}  // namespace nidrello
