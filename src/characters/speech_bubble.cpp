/*
 * Shows a baby's wish as a bubble and turns a tap into a change of scene. The touches come from
 * the baby's layer, not from the bubble: a press takes the focus, and a lift that still has it
 * starts the bounce. Only when the bounce ends is the baby's look copied into the game and the
 * activity's scene opened.
 */
#include "characters/speech_bubble.hpp"

#include "characters/baby_character.hpp"
#include "core/ui_effects.hpp"

namespace nidrello {

void add_bubble_pictures(Group& bubble, Activity icon) {
  const std::string folder = "images/kindergarden/UI/";
  bubble.add_image(folder + "bubble.png", {78, 70});
  bubble.add_image(folder + std::string(info_of(icon).icon), {55, 50}, {5, 0});
}

// The curve holds peaks for a scale of 1, so each is applied as a difference to the bubble's own
// scales. With an x_scale of 0.8, a peak of 1.1 becomes 0.9. The two axes are kept apart because
// their scales may differ.
BounceCurve bubble_press(const Node& bubble) {
  BounceCurve curve{.times = curves::press.times};
  for (const float peak : curves::press.scales) {
    curve.scales.push_back(bubble.x_scale + peak - 1);
    curve.scales_y.push_back(bubble.y_scale + peak - 1);
  }
  return curve;
}

SpeechBubble::SpeechBubble(BabyCharacter& baby, Activity icon)
    : DisplayObject(baby.game()), baby_(baby), icon_(icon) {
  add_bubble_pictures(*this, icon);
  baby.char_layer().take_touches(true);
  // The listener hands every touch to touch() and reports it as taken, also when touch() does
  // nothing with it.
  baby.char_layer().on_touch(*this, [this](const Touch& event) {
    touch(event);
    return true;
  });
}

void SpeechBubble::remove_touch() {
  baby_.char_layer().take_touches(false);
}

// A lift counts only while the layer has the focus that the press took, so a finger that went down
// elsewhere opens nothing.
void SpeechBubble::touch(const Touch& touch) {
  Group& layer = baby_.char_layer();
  if (touch.began()) {
    layer.take_focus();
    game().sounds.button_sound();
  } else if (touch.lifted() && layer.has_focus()) {
    // Touches are switched off before the bounce starts, so that another tap during it cannot open
    // the activity a second time.
    remove_touch();
    // In the hub the focus stays through the bounce, so that no second baby can be tapped.
    if (baby_.rig() == Rig::general) layer.release_focus();
    bounce(*this, bubble_press(*this), {.callback = [this] { open_activity(); }});
  }
}

// Runs at the end of the bounce. The look is a copy, so the baby's own params stay as they are.
void SpeechBubble::open_activity() {
  BabyRecord look = baby_.params;
  look.playsuit = baby_.playsuit;
  // A playsuit replaces the diaper in the record; without one the diaper from params is kept.
  if (look.playsuit) look.diaper.reset();
  game().baby = std::move(look);

  // For the general rig touch() has already let go of the focus; for the others it is held until
  // here.
  baby_.char_layer().release_focus();
  if (icon_ == Activity::dress_up) game().dressup_baby_id = baby_.id;
  change_scene(info_of(icon_).scene, effect_time);
}

}  // namespace nidrello
