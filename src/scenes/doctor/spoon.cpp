/*
 * Carries a spoonful of syrup to the baby's mouth, plays the drinking, and then removes itself.
 * Control runs one way, from touch() to fly_to_mouth() to to_mouth(), and no step leads back. The
 * room's active_tool names the spoon from the first touch until the empty spoon has slid away.
 */
#include "scenes/doctor/spoon.hpp"

#include "core/ui_effects.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"

namespace nidrello::doctor {
namespace {

// In stage coordinates, as is in_mouth, which is its middle: (239 + 279) / 2 = 259 and (131 + 171)
// / 2 = 151.
constexpr Rect mouth{239, 131, 279, 171};
constexpr Vec2 in_mouth{259, 151};

}  // namespace

Spoon::Spoon(DoctorGame& doctor, int syrup, Vec2 position)
    : DisplayObject(doctor.game()),
      id(syrup),
      doctor_(doctor),
      full_(front_.add_image(picture("spoon_" + std::to_string(syrup)), {75, 25})),
      empty_(front_.add_image(picture("spoon_empty"), {75, 25})) {
  move_to(position);
  empty_.visible = false;
  on_touch([this](const Touch& touch) { return this->touch(touch); });
}

bool Spoon::touch(const Touch& touch) {
  if (touch.began()) {
    stop_bounce(*this);
    take_focus();
    doctor_.look_at(*this);
    doctor_.active_tool = "spoon";
    offset_ = touch.position - stage_position();
  } else if (touch.moved() && has_focus()) {
    move_to(stage_to_parent(touch.position - offset_));
    // An ended touch sent to itself runs the branch below, so reaching the mouth counts as letting
    // go.
    if (mouth.contains(stage_position())) send_touch(touch.as(TouchPhase::ended));
  } else if (touch.lifted() && has_focus()) {
    fly_to_mouth();
  }
  return true;
}

// It keeps the focus until it is gone, so that nothing else is taken meanwhile.
void Spoon::fly_to_mouth() {
  // The focus is still held, so a further lift would pass the check in touch() and start a second
  // flight.
  take_touches(false);
  tween(*this, 400ms, {.position = stage_to_parent(in_mouth), .easing = Easing::in_sine})
      .then([this] { to_mouth(); });
}

void Spoon::to_mouth() {
  BabyCharacter& baby = doctor_.baby();
  // The spoon is gone before the baby has drunk.
  baby.set_sequence("drink", {.on_done = [&doctor = doctor_] { doctor.rest_baby(); }});
  doctor_.look_ahead();

  // The full picture shrinks to 0.6 of its height and the empty one takes over at the same 0.6, so
  // the swap shows no jump.
  tween(full_, 1000ms, {.y_scale = 0.6f})
      .then([this] {
        doctor_.stain_mouth(id);
        full_.visible = false;
        empty_.visible = true;
        empty_.y_scale = 0.6f;
      })
      .tween(empty_, 500ms, {.y_scale = 1})
      .tween(empty_, 500ms, {.x = -300})
      .then([this] {
        release_focus();
        doctor_.active_tool.reset();
        destroy();
      });
}

}  // namespace nidrello::doctor
