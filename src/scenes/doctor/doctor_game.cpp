/*
 * Runs a sickroom whose tools report back here as the child treats the baby. A bottle opens the
 * chooser, the chosen syrup arrives as a spoon through feed_spoon, and stain_mouth then leaves a
 * stain for the tissues to fade through wipe_mouth. Rubbing and wiping pay distance points into
 * the progress bar, whose callback ends the step with finish_lotion or finish_wipe. The flags in
 * hint decide which tool bounces next, and a full bar sets patient_cured.
 */
#include "scenes/doctor/doctor_game.hpp"

#include <algorithm>

#include "core/ui_effects.hpp"
#include "scenes/doctor/handkerchiefs.hpp"
#include "scenes/doctor/lotion.hpp"
#include "scenes/doctor/pictures.hpp"
#include "scenes/doctor/spoon.hpp"
#include "scenes/doctor/stethoscope.hpp"
#include "scenes/doctor/syringe.hpp"
#include "scenes/doctor/syrup_popup.hpp"
#include "scenes/doctor/thermometer.hpp"
#include "scenes/minigame_frame/layout.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::doctor {
namespace {

constexpr Prop shelf_bottles[] = {
    {"sirup1", {16, 28}, {89, 142}},
    {"sirup2", {16, 28}, {105, 142}},
    {"sirup3", {16, 28}, {58, 142}},
};

constexpr Prop posters[] = {
    {"poster", {65, 100}, {169, 10}},
    {"poster_2", {65, 100}, {91, 10}},
};

constexpr Prop bedside_tables[] = {
    {"table_1", {79, 33}, {362, 223}},
    {"table_2", {90, 33}, {391, 268}},
};

// Five steps of 70 ms, so the chooser opens 350 ms after a bottle is let go.
const BounceCurve bottle_press{{70ms, 70ms, 70ms, 70ms, 70ms}, {0.95f, 0.9f, 1, 0.9f, 1}};
const BounceCurve bottle_hint = curves::wobble({1.1f, 0.9f, 1.1f, 0.95f, 1});
const BounceCurve tool_hint = curves::wobble({1.05f, 0.9f, 1.05f, 0.95f, 1});
// Settles at 0.7 where the other hints settle at 1.
const BounceCurve syringe_hint = curves::wobble({0.9f, 0.6f, 0.8f, 0.65f, 0.7f});

}  // namespace

DoctorGame::DoctorGame(Game& game) : ActivityGame(game, "Minigame doctor", 100ms) {
  furnish();
  add_tools();

  BabyCharacter& baby = add_baby(middle(), {240, 241});
  rest_baby();
  baby.add_skin("fever");
  baby.add_skin("rash");
  baby.load();

  // Slot 1 is paid by Lotion and slot 2 by wipe_mouth. Every slot but 1 counts as the wipe, so
  // another step filled by distance needs a branch of its own.
  add_progress_bar(4, [this](int slot) { slot == 1 ? finish_lotion() : finish_wipe(); });
}

void DoctorGame::furnish() {
  back().add_image(picture("bg_1"), {704, 360}, game().screen.centre());
  add_posters();
  add_shelf();
  // All of it is drawn over the baby.
  front().add_image(picture("blanket"), {320, 150}, {268, 286});
  front().add_image(picture("fg"), {553, 128}, {164, 350}).anchor = reference::bottom_centre;
  for (const auto& [file, size, position] : bedside_tables)
    front().add_image(picture(file), size, position);
}

void DoctorGame::add_tools() {
  injection_ = front().add<Syringe>(*this, Vec2{391, 256});
  handkerchiefs_box_ = front().add<Handkerchiefs>(*this, Vec2{39, 226});
  thermometer_ = front().add<Thermometer>(*this, Vec2{363, 176});
  lotion_ = front().add<Lotion>(*this, Vec2{109, 231});
  stethoscope_ = front().add<Stethoscope>(*this, Vec2{64, 278});
}

void DoctorGame::rest_baby() const {
  baby().set_sequence("sick", {.loop = true});
}

// The posters swing when touched, one swing at a time.

void DoctorGame::add_posters() {
  for (const auto& [file, size, position] : posters) {
    Image& poster = back().add_image(picture(file), size, position);
    poster.anchor = reference::top_centre;
    // Each poster's handler holds its own flag, so one swinging poster doesn't block the other. A
    // touch during a swing is still consumed.
    poster.on_touch([this, &poster, swinging = false](const Touch& touch) mutable {
      if (touch.began()) {
        poster.take_focus();
        if (swinging) return true;
        swinging = true;
        game().sounds.play_sound("doctor_picture");
        swing(poster, 80ms).then([&swinging] { swinging = false; });
      } else if (touch.lifted()) {
        poster.release_focus();
      }
      return true;
    });
  }
}

// The shelf and the chooser

void DoctorGame::add_shelf() {
  back().add_image(picture("boxes"), {116, 41}, {81, 149});
  for (const auto& [file, size, position] : shelf_bottles) {
    Image& bottle = back().add_image(picture(file), size, position);
    bottles_.emplace_back(bottle);
    bottle.on_touch([this, &bottle](const Touch& touch) {
      if (touch.began()) {
        stop_bounce(bottle);
        bottle.take_focus();
        game().sounds.play_sound("doctor_syrup");
      } else if (touch.lifted() && bottle.has_focus()) {
        // The focus is held until the press has played out. Which bottle it was makes no
        // difference, as the syrup is picked in the chooser.
        bounce(bottle, bottle_press, {.callback = [this, &bottle] {
                 active_tool = "syrup";
                 bottle.release_focus();
                 open_chooser();
               }});
      }
      return true;
    });
  }
}

void DoctorGame::open_chooser() {
  // A bottle let go just before the way out bounces on into a room that is going.
  if (popup_ || leave_for_good || won()) return;
  popup_ = ui().add<SyrupPopup>(*this, game().screen.centre());
}

// The chooser hands the close button back as it goes, so it must go while that is still there.
void DoctorGame::on_destroy() {
  popup_.destroy();
}

void DoctorGame::popup_closed() {
  close_button().clickable = true;
}

void DoctorGame::feed_spoon(int id) {
  active_tool = "spoon";
  spoon_.destroy();
  const ScreenEdges& screen = game().screen;
  spoon_ =
      front().add<Spoon>(*this, id, Vec2{screen.right - 50 - screen.get_safe_offset() / 2, 150});
  // A made-up touch at the spoon's own place puts it in the child's hand without a press on it.
  spoon_->send_touch({TouchPhase::began, spoon_->stage_position(), spoon_->stage_position()});
}

void DoctorGame::on_back_button_pressed() {
  if (popup_) {
    note("onBackButtonPressed Minigame doctor");
    // With the chooser open, the back button closes that and the game stays.
    return popup_->close_button().press();
  }
  ActivityGame::on_back_button_pressed();
}

// The mouth

void DoctorGame::stain_mouth(int id) {
  // Comes first because it finds the old skin by the name in mouth_stain, which is overwritten
  // below.
  clean_mouth();
  mouth_stain_alpha = 1;
  const std::string stain = mouth_stain(id);
  baby().add_skin(stain);
  baby().mouth_stain = stain;
  baby().load();
  baby().set_mouth_stain_alpha(1);
  cure(hint.syrup_cured);
}

void DoctorGame::wipe_mouth() {
  if (!baby().mouth_stain) return;
  if (!hint.wipe_cured) {
    mouth_stain_alpha = std::max(0.0f, mouth_stain_alpha - 0.01f);
    baby().set_mouth_stain_alpha(mouth_stain_alpha);
    // Comes last, since the points may fill the step and so call finish_wipe, which takes the
    // stain off.
    progress_bar().distance_points(1, 2);
  } else if (mouth_stain_alpha >= 0.3f) {
    // A stain from a later spoonful has no step left to fill, so it goes by count: from 1 it takes
    // about 70 moves to fall below 0.3, and the next one removes it.
    mouth_stain_alpha -= 0.01f;
    baby().set_mouth_stain_alpha(mouth_stain_alpha);
  } else {
    clean_mouth();
  }
}

void DoctorGame::finish_wipe() {
  if (!hint.wipe_cured) game().sounds.play_sound("all_success");
  hint.wipe_cured = true;
  note("Handle handkerchief");
  clean_mouth();
  baby().load();
}

void DoctorGame::clean_mouth() {
  if (const auto stain = std::exchange(baby().mouth_stain, {})) baby().remove_skin(*stain);
}

// The lotion and the fever

void DoctorGame::finish_lotion() {
  // False on a repeated call, which keeps the points and the sound to one time.
  if (!lotion_->finish_rubbing()) return;
  thermometer().add_points();
  active_tool.reset();
  game().sounds.play_sound("all_success");
}

void DoctorGame::cool_down() {
  // Starting from 1, the first call gives 0.8 and the fifth about 0.
  fever_sum -= 0.2f;
  baby().set_fever_alpha(fever_sum);
}

// Hints and the end

void DoctorGame::on_hint_time() {
  note("hint tools " + std::string{active_tool.value_or("none")});
  ActivityGame::on_hint_time();
}

void DoctorGame::hint_tool() {
  // The order is the priority: with the syrup given and the mouth not yet wiped, the box bounces
  // whatever else is still to do. The syringe's flag starts out true, so its row is passed over.
  const struct {
    const char* name;
    bool cured;
    Node* tool;
    const BounceCurve& curve;
  } treatments[] = {
      {"syrup_cured", hint.syrup_cured, engine().random().pick(bottles_).get(), bottle_hint},
      {"wipe_cured", hint.wipe_cured, handkerchiefs_box_.get(), tool_hint},
      {"stethoscope_cured", hint.stethoscope_cured, stethoscope_.get(), tool_hint},
      {"lotion_cured", hint.lotion_cured, lotion_.get(), tool_hint},
      {"syringe_cured", hint.syringe_cured, injection_.get(), syringe_hint},
  };
  for (const auto& [name, cured, tool, curve] : treatments) {
    if (cured) continue;
    note(std::string{"not cured "} + name);
    // A null tool still ends the search, so nothing bounces this time.
    if (tool) bounce(*tool, curve);
    return;
  }
}

void DoctorGame::on_bar_full() {
  cheer(true);
  // From here on a released tissue leaves the baby in idle_happy instead of fretting.
  patient_cured = true;
}

void DoctorGame::on_win() {
  game().sounds.play_sound("all_particles");
}

}  // namespace nidrello::doctor
