/*
 * Drives a carried thing from grab to fall: reaching the zone gives it at once, while a release
 * elsewhere sends the baby back to rest. Both ways pass through leave_hand, which ends the touch,
 * and on_fallen runs just before the object destroys itself.
 */
#include "scenes/care/tool.hpp"

#include "scenes/care/care_game.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::care {

Tool::Tool(CareGame& care, std::string_view id, Rect zone)
    : DisplayObject(care.game()), care_(care) {
  // id is a view, so its text must outlive the tool; Pacifier and Toy pass literals.
  const auto grab = [this, id] {
    care_.pick_up(*this, id);
    on_grabbed();
  };
  const auto carry = [this, zone] {
    if (!zone.contains(position())) return;
    move_to(zone.centre());
    visible = false;
    leave_hand(true);
    on_given();
  };
  const auto drop = [this] {
    leave_hand(false);
    care_.rest_baby();
  };
  make_draggable(*this, *this, {.hang = 10, .grabbed = grab, .moved = carry, .released = drop});
  take_touches(false);
}

Sequence Tool::grow(Vec2 from) {
  take_touches(false);
  x_scale = from.x;
  y_scale = from.y;
  return sequence("inflate")
      .tween(*this, 200ms, {.scale = 1, .easing = Easing::in_elastic})
      .then([this] { take_touches(true); });
}

void Tool::leave_hand(bool given) {
  release_focus();
  take_touches(false);
  care_.put_down();
  fall(game(), *this).then([this, given] {
    on_fallen(given);
    destroy();
  });
}

}  // namespace nidrello::care
