#pragma once

#include "characters/activity.hpp"
#include "core/display_object.hpp"
#include "core/ui_effects.hpp"

namespace nidrello {

class BabyCharacter;

/// A baby's wish. A tap on the bubble or on its baby takes that baby to the activity.
class SpeechBubble : public DisplayObject {
 public:
  /// It must go into the baby's `char_layer`, whose touches it takes.
  SpeechBubble(BabyCharacter& baby, Activity icon);

  Activity icon() const { return icon_; }
  void remove_touch();

 private:
  void touch(const Touch& touch);
  void open_activity();

  BabyCharacter& baby_;
  Activity icon_;
};

void add_bubble_pictures(Group& bubble, Activity icon);

/// A button's bounce, about the scale that the bubble has.
BounceCurve bubble_press(const Node& bubble);

}  // namespace nidrello
