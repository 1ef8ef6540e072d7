/*
 * Builds a box whose back and front pictures enclose the tissue's layer, and wires the tissue to
 * the doctor: wiping fades the stain, and leaving the face or letting go sets the baby's pose.
 */
#include "scenes/doctor/handkerchiefs.hpp"

#include "core/ui_effects.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"

namespace nidrello::doctor {

Handkerchiefs::Handkerchiefs(DoctorGame& doctor, Vec2 position)
    : DisplayObject(doctor.game()), doctor_(doctor) {
  move_to(position);
  back_.add_image(picture("handkerchief_box_bg"), {75, 85});
  front_.add_image(picture("handkerchief_box_fg"), {75, 85});
}

Tissue& Handkerchiefs::add_tissue() {
  TissueOptions options{
      .folder = "images/mg_doctor/",
      .home = {4, -40},
      .carry_layer = front_,
      .face = {192, 104, 292, 194},
      .pull_scale = 0.7f,
      .hang = std::nullopt,
      .lift = 10,
      .rise = 20,
      .fall_depth = 100,
      .fall_time = 250ms,
      // The marks of the illness are no part of the look, so a setup pose would take them off.
      .reacts_from_setup = false,
      .idle_at_grab = false,
  };
  options.grabbed = [this] {
    // Ends a hint bounce that may still be running.
    stop_bounce(*this);
    to_front();
  };
  options.wiped = [this] { doctor_.wipe_mouth(); };
  options.left_face = [this](auto) { doctor_.rest_baby(); };
  options.released = [this] {
    if (!doctor_.patient_cured) return doctor_.rest_baby();
    doctor_.baby().set_sequence("idle_happy", {.loop = true, .to_setup = true});
  };
  // tissue_ is made by a member initialiser, before the constructor body, so the layers and
  // doctor_ used here must stay declared ahead of it.
  return middle_.add<Tissue>(doctor_, std::move(options));
}

}  // namespace nidrello::doctor
