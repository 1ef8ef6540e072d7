/*
 * Slides a masked column up step by step and has the room cool the fever when a step arrives.
 * column_y_ holds the target, not the picture's present place, so steps asked for during a tween
 * still add up.
 */
#include "scenes/doctor/thermometer.hpp"

#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"

namespace nidrello::doctor {
namespace {

constexpr float step = 28.4f;
constexpr float highest = -142;

}  // namespace

Thermometer::Thermometer(DoctorGame& doctor, Vec2 position)
    : DisplayObject(doctor.game()),
      doctor_(doctor),
      progress_(middle_.add_image(picture("termometer_progress"), {36, 232}, {0, 45})) {
  move_to(position);
  visible = false;
  back_.add_image(picture("termometer_bg"), {36, 116});
  front_.add_image(picture("termometer_fg"), {36, 116});
  middle_.set_mask(picture("termometer_progress_mask"));
}

void Thermometer::add_points() {
  // Six steps from 45 reach -125.4. A seventh would reach -153.8, past -142, so it is refused and
  // cools nothing.
  if (column_y_ - step < highest) return;
  column_y_ -= step;
  sequence("add_p").tween(progress_, 500ms, {.y = column_y_}).then([this] { doctor_.cool_down(); });
}

void Thermometer::add_points1() {
  shake_sink();
}

// Shakes for 750ms, sinks by 15 and starts over until the next sink would pass 60: from -125.4 it
// sinks twelve times and rests at 54.6.
void Thermometer::shake_sink() {
  Sequence shake = sequence("bounce_front");
  for (const float angle : {2.0f, -2.0f, 2.0f, -2.0f, 2.0f, -2.0f, 2.0f, -2.0f, 2.0f, 0.0f})
    shake.tween(*this, 75ms, {.rotation = angle});
  shake.then([this] {
    if (column_y_ + 15 > 60) return;
    column_y_ += 15;
    sequence("add_p").tween(progress_, 2000ms, {.y = column_y_}).then([this] { shake_sink(); });
  });
}

}  // namespace nidrello::doctor
