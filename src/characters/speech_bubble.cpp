#include "characters/speech_bubble.hpp"

#include "characters/baby_character.hpp"
#include "core/ui_effects.hpp"

namespace nidrello {

SpeechBubble::SpeechBubble(BabyCharacter& baby, Activity icon)
    : DisplayObject(baby.game()), baby_(baby), icon_(icon) {
  const std::string folder = "images/kindergarden/UI/";
  add_image(folder + "bubble.png", {78, 70});
  add_image(folder + std::string(info_of(icon).icon), {55, 50}, {5, 0});

  baby.char_layer().take_touches(true);
  baby.char_layer().on_touch(*this, [this](const Touch& event) {
    touch(event);
    return true;
  });
}

void SpeechBubble::remove_touch() {
  baby_.char_layer().take_touches(false);
}

void SpeechBubble::touch(const Touch& touch) {
  Group& layer = baby_.char_layer();
  if (touch.began()) {
    layer.take_focus();
    game().sounds.button_sound();
  } else if (touch.lifted() && layer.has_focus()) {
    remove_touch();
    // In the hub the focus stays through the bounce, so that no second baby can be tapped.
    if (baby_.rig() == Rig::general) layer.release_focus();
    BounceCurve curve{.times = curves::press.times};
    for (const float swell : {0.2f, -0.1f, 0.1f, -0.05f, 0.f}) {
      curve.scales.push_back(x_scale + swell);
      curve.scales_y.push_back(y_scale + swell);
    }
    bounce(*this, curve, {.callback = [this] { open_activity(); }});
  }
}

void SpeechBubble::open_activity() {
  BabyRecord look = baby_.params;
  look.playsuit = baby_.playsuit;
  if (look.playsuit) look.diaper.reset();
  game().baby = std::move(look);

  baby_.char_layer().release_focus();
  if (icon_ == Activity::dress_up) game().dressup_baby_id = baby_.id;
  change_scene(info_of(icon_).scene, effect_time);
}

}  // namespace nidrello
