/*
 * Moves a syringe between its place and the baby's arm, and empties it there in a run of
 * cross-fades. The drag callbacks drive it: carried() snaps it to the arm, and released() chooses
 * between flying home, leaving it in place and injecting. on_arm_ pins the drag, while the room's
 * syringe_in_place marks the lift that must not inject yet.
 */
#include "scenes/doctor/syringe.hpp"

#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"
#include "scenes/doctor/thermometer.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::doctor {
namespace {

constexpr Rect arm{291, 138, 341, 228};
constexpr Vec2 on_arm{301, 178};
constexpr int frame_count = 6;

}  // namespace

Syringe::Syringe(DoctorGame& doctor, Vec2 home)
    : DisplayObject(doctor.game()),
      doctor_(doctor),
      home_(home),
      shadow_(add_image(picture("shadow"), {70, 25}, {-15, 0})) {
  shadow_.rotation = 105;
  shadow_.blend = Blend::multiply;
  // Counting down adds the full frame last, while inserting at the front still leaves frames_ in
  // the order 1 to 6.
  for (int frame = frame_count; frame >= 1; --frame) {
    Image& image = add_image(picture("injektion_" + std::to_string(frame)), {45, 100});
    image.alpha = frame == 1 ? 1 : 0;
    frames_.insert(frames_.begin(), &image);
  }
  move_to(home);
  set_scale(0.7f);
  rotation = -105;
  visible = false;

  make_draggable(*this, *this,
                 {.hang = 10,
                  .pinned = [this] { return on_arm_; },
                  .grabbed =
                      [this] {
                        shadow_.visible = false;
                        doctor_.active_tool = "syringe";
                        doctor_.look_at(*this);
                      },
                  .moved = [this] { carried(); },
                  .released = [this] { released(); }});
}

// Once it has been given, it only goes back to its place.
void Syringe::carried() {
  if (on_arm_ || doctor_.hint.syringe_cured || !arm.contains(position())) return;
  // Set before the tween starts, so that further moves return at the check above instead of
  // starting the snap again.
  on_arm_ = true;
  // In place from the snap on, so that a finger lifted while it snaps leaves it there too.
  doctor_.syringe_in_place = true;
  tween(*this, 100ms, {.position = on_arm}).then([this] {
    game().sounds.play_sound("doctor_injection_start");
    doctor_.look_ahead();
    doctor_.baby().set_sequence("syringe", {.loop = true});
  });
}

// The finger that put it on the arm leaves it there when it lifts; the next touch presses it in.
void Syringe::released() {
  doctor_.look_ahead();
  if (!on_arm_) return fly_home();
  // The first lift finds the flag true, clears it and stops here; the next finds it false and goes
  // on to inject().
  if (std::exchange(doctor_.syringe_in_place, false)) return;
  inject();
}

void Syringe::inject() {
  doctor_.hint.syringe_cured = true;
  doctor_.active_tool.reset();
  take_touches(false);
  // Five fades of 500ms make 2.5 seconds, and the points come after them. Touches stay off until
  // fly_home() has landed.
  squeeze([this] {
    doctor_.progress_bar().add_points();
    doctor_.thermometer().add_points();
    doctor_.rest_baby();
    fly_home();
  });
}

void Syringe::fly_home() {
  on_arm_ = false;
  take_touches(false);
  tween(*this, 200ms, {.position = home_, .easing = Easing::in_sine}).then([this] {
    game().sounds.play_sound("all_on_shelf");
    shadow_.visible = true;
    // Another tool may have been taken up during the 200ms flight, and its name must stay.
    if (doctor_.active_tool == "syringe") doctor_.active_tool.reset();
    take_touches(true);
  });
}

void Syringe::squeeze(Callback done) {
  game().sounds.play_sound("doctor_injection_squeeze");
  Sequence steps = sequence("squeeze");
  for (std::size_t frame = 1; frame < frames_.size(); ++frame) {
    // Halfway, both frames stand at 0.5. At the end the old one is at 0 and the new one at 1,
    // ready to be the next step's starting frame.
    steps.animate(500ms, [from = frames_[frame - 1], to = frames_[frame]](float t) {
      from->alpha = 1 - t;
      to->alpha = t;
    });
  }
  steps.then(std::move(done));
}

}  // namespace nidrello::doctor
