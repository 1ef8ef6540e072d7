#include "scenes/doctor/syrup_popup.hpp"

#include <cmath>

#include "core/ui_effects.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"

namespace nidrello::doctor {
namespace {

constexpr float syrup_spacing = 140;
constexpr float scroll_distance = 20;  ///< A finger that goes further sideways scrolls.

const BounceCurve chosen{{100ms, 100ms, 80ms, 50ms, 50ms}, {0.9f, 0.95f, 0.9f, 0.95f, 1}};

}  // namespace

SyrupPopup::SyrupPopup(DoctorGame& doctor, Vec2 position)
    : DisplayObject(doctor.game()),
      doctor_(doctor),
      black_background_(back_.add_rect(game().screen.size(), {}, black)),
      syrup_menu_(middle_.add<ScrollView>(
          engine(),
          ScrollView::Options{
              .size = {game().screen.width(), 180}, .scroll_length = 360, .end_padding = 40})) {
  move_to(position + Vec2{0, game().settings.banners_disabled ? 0.0f : 25.0f});
  black_background_.move_to(game().screen.centre() - this->position());
  black_background_.alpha = 0;
  black_background_.hit_testable = true;
  black_background_.swallow_touches();

  middle_.add_image(picture("pop_up_bg"), {484, 248}).to_back();
  syrup_menu_.move_to({0, 18});
  for (int id = 1; id <= syrup_count; ++id) add_syrup(id);
  syrup_menu_.scroll_to(-500, 10ms);

  middle_.set_mask(picture("pop_up_mask"));
  close_ = middle_.add<CloseButton>(game(), Vec2{200, -90}, [this] {
    doctor_.active_tool.reset();
    if (closable_) close();
  });
  open();
}

void SyrupPopup::add_syrup(int id) {
  Group& syrup = syrup_menu_.content().add_group({syrup_spacing * static_cast<float>(id), 70});
  syrup.add_image(syrup_picture(id, "_reflection"), {80, 67}, {0, 85});
  syrup.add_image(syrup_picture(id), {80, 141});
  syrup.on_touch([this, &syrup, id](const Touch& touch) { return touch_syrup(syrup, id, touch); });
  syrups_.at(static_cast<std::size_t>(id) - 1) = &syrup;
}

// The panel grows out of the middle of the dimmed room, and the row slides in from the right.
void SyrupPopup::open() {
  middle_.set_scale(0.001f);
  tween(black_background_, 500ms, {.alpha = 0.5f})
      .then([this] { game().sounds.play_sound("doctor_syrup_slide"); })
      .tween(middle_, 200ms, {.scale = 1, .easing = Easing::out_back})
      .then([this] { syrup_menu_.scroll_to(50, 1000ms); });
}

bool SyrupPopup::touch_syrup(Group& syrup, int id, const Touch& touch) {
  if (touch.began()) {
    syrup.take_focus();
    return true;
  }
  // A finger that went down between two syrups belongs to the row.
  if (!syrup.has_focus()) return false;

  if (touch.lifted()) {
    syrup.release_focus();
    choose(syrup, id);
  } else if (std::abs(touch.position.x - touch.start.x) > scroll_distance) {
    syrup_menu_.take_over(touch);
  }
  return true;
}

void SyrupPopup::choose(Group& syrup, int id) {
  note("chosen " + std::to_string(id));
  for (Group* each : syrups_) each->take_touches(false);
  closable_ = false;
  game().sounds.play_sound("doctor_syrup");
  bounce(syrup, chosen, {.callback = [this, id] {
           doctor_.active_tool = "spoon";
           doctor_.feed_spoon(id);
           close();
         }});
}

// Only a chooser that closes says so: one that goes with the game has no game left to tell.
void SyrupPopup::close() {
  doctor_.popup_closed();
  destroy();
}

}  // namespace nidrello::doctor
