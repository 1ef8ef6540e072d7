/*
 * Opens an activity by a tap on a bubble. Pressing takes the focus, lifting starts a bounce, and
 * the scene changes when that ends.
 */
#include "scenes/hub/loose_bubble.hpp"

#include "characters/speech_bubble.hpp"
#include "core/ui_effects.hpp"

namespace nidrello::hub {

LooseBubble::LooseBubble(Game& game, Vec2 position, Activity icon) : DisplayObject(game) {
  move_to(position);
  add_bubble_pictures(*this, icon);
  Node& area = add_touch_area({80, 80});
  area.on_touch([this, &area, icon](const Touch& touch) {
    if (touch.began()) {
      area.take_focus();
      this->game().sounds.button_sound();
    } else if (touch.lifted() && area.has_focus()) {
      // With touches off, a second tap during the bounce cannot open the scene again.
      area.take_touches(false);
      bounce(*this, bubble_press(*this), {.callback = [this, &area, icon] {
        area.release_focus();
        change_scene(info_of(icon).scene, effect_time);
      }});
    }
    return true;
  });
}

}  // namespace nidrello::hub
