/*
 * Runs the listening step: a small stethoscope is swapped for a large one, which is dragged to the
 * baby's chest, and a monitor shows a beating line while a timer runs. touch_small() makes the
 * monitor and hands the touch to touch_large(), whose moves go through carry() to
 * listen_to_chest(). From there the timer or a tap on the cover leads to end_measure(), and
 * put_back() brings the small one back. first_grab_ tells the lift that ends the taking up from a
 * later one, which puts the stethoscope away.
 */
#include "scenes/doctor/stethoscope.hpp"

#include <fmt/format.h>

#include "core/ui_effects.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"
#include "scenes/doctor/thermometer.hpp"

namespace nidrello::doctor {
namespace {

// The large picture, in the stethoscope's coordinates.
constexpr Vec2 taken_up{-240, -10};
constexpr float held_x = -100;
constexpr float least_x = -210, most_x = 53;
// Compared with the large picture's position, not the finger's. The snap to on_chest, (13, -44),
// stays inside it.
constexpr Rect chest{0, -55, 20, -35};
constexpr Vec2 on_chest{13, -44};  // Its chest piece lies on the baby's chest, at (240, 186).

constexpr Duration measuring = 5000ms;

// The monitor's line
constexpr float line_start = 60, line_spacing = 40;
// Both ends are exclusive: a line at 9.5 beats, one at 10 does not yet.
constexpr float beat_from = 7, beat_to = 10;
constexpr float line_end = -60;

}  // namespace

Monitor::Monitor(Game& game, Vec2 position)
    : DisplayObject(game),
      heart_(middle_.add_image(picture("stetoscope_heart"), {21, 20}, {35, 36})) {
  move_to(position);
  back_.add_image(picture("stetoscope_heartbeat_bg"), {100, 100});
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i] = &hb_line_.add_image(picture("stetoscope_heartbeat"), {53, 23},
                                    {line_start + line_spacing * static_cast<float>(i), 0});
    lines_[i]->visible = false;
  }
  hb_line_.set_mask(picture("stetoscope_heartbeat_mask"));
  middle_.add_image(picture("stetoscope_heart_bg"), {40, 40}, {35, 35});
  heart_.to_front();

  frame_factor_(engine().now());  // The line starts from here, however long ago the last one ran.
  listen<FrameEvent>([this](const FrameEvent& frame) { on_frame(frame.time); });
}

// The lines have been moving unseen since the monitor was made, so they go back to 60, 100 and 140
// first. The first beat then comes once the first line has travelled a little over 50.
void Monitor::start_measure() {
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i]->x = line_start + line_spacing * static_cast<float>(i);
    lines_[i]->visible = true;
  }
  measure_ = true;
}

void Monitor::on_frame(Duration now) {
  const auto shift = static_cast<float>(frame_factor_(now));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    Image& line = *lines_[i];
    line.x -= shift;
    // A line can stay in this window for several frames, and each of them asks for the beat again;
    // beat() ignores that while the sound is playing.
    if (beat_from < line.x && line.x < beat_to && measure_) {
      beat();
      bounce(heart_, curves::press, {.callback = [this] { heartbeat_.stop(); }});
    }
    if (line.x < line_end) {
      line.x = line_start + line_spacing * static_cast<float>(i);
      game().log("Minigame doctor", "item offscreen");
    }
  }
}

void Monitor::beat() {
  if (!heartbeat_.playing()) heartbeat_.play("doctor_heartbeat");
}

// The stethoscope

Stethoscope::Stethoscope(DoctorGame& doctor, Vec2 position)
    : DisplayObject(doctor.game()),
      doctor_(doctor),
      small_(main_.add_image(picture("stetoscope"), {130, 70})),
      large_(main_.add_image(picture("stetoscope_active"), {420, 135}, taken_up)) {
  move_to(position);
  large_.visible = false;
  large_.x_scale = -1;
  // The anchor is a fraction of the width: 185 of 420 is about 0.44.
  large_.anchor.x = 185.0f / 420;
  small_.on_touch([this](const Touch& touch) { return touch_small(touch); });
  large_.on_touch([this](const Touch& touch) { return touch_large(touch); });
}

void Stethoscope::take_up() {
  stop_bounce(*this);
  doctor_.active_tool = "stethoscope";
  to_front();
  doctor_.look_at(large_);
}

bool Stethoscope::touch_small(const Touch& touch) {
  if (!touch.began()) return true;
  small_.take_focus();
  take_up();
  game().sounds.play_sound("all_whoosh_in");
  tween(small_, 100ms, {.x = game().screen.left - 200});

  // This and the move come before touch_large(), which reads first_grab_ and measures the finger's
  // offset from where the large picture stands.
  first_grab_ = true;
  large_.move_to(taken_up);
  touch_large(touch);
  monitor_.destroy();
  const ScreenEdges& screen = game().screen;
  monitor_ = front_.add<Monitor>(game(), Vec2{screen.right - 134 - screen.get_safe_offset(), -178});
  return true;
}

bool Stethoscope::touch_large(const Touch& touch) {
  if (touch.began()) {
    large_.take_focus();
    take_up();
    offset_ = touch.position - large_.stage_position();
    // The offset was measured at x -240, but the slide below takes the picture 140 further right,
    // to -100. Taking 140 off makes carry() arrive at -100 for a finger that has not moved, so the
    // picture does not jump back.
    if (first_grab_) offset_.x -= 140;
    large_.visible = true;
    large_.sequence("slide").tween(large_, 100ms, {.x = held_x, .easing = Easing::in_sine});
  } else if (touch.moved() && large_.has_focus()) {
    carry(touch.position);
  } else if (touch.lifted() && large_.has_focus()) {
    // The touch that took it up leaves it out, held, so that the next one anywhere moves it.
    if (!std::exchange(first_grab_, false)) put_back();
  }
  return true;
}

void Stethoscope::carry(Vec2 finger) {
  // Left running, the slide would go on writing x against the finger.
  large_.cancel("slide");
  const Vec2 place = finger - offset_ - position();
  // Beyond the limits x keeps its last value while y still follows: a place of (60, -20) changes y
  // alone, because 60 is past 53.
  if (least_x < place.x && place.x < most_x) large_.x = place.x;
  large_.y = place.y;
  doctor_.note(fmt::format("tx {}", place.x));
  doctor_.note(fmt::format("ty {}", place.y));
  if (chest.contains(large_.position())) listen_to_chest();
}

void Stethoscope::listen_to_chest() {
  doctor_.look_ahead();
  first_grab_ = false;
  large_.move_to(on_chest);
  large_.take_touches(false);
  add_cover();
  // The monitor was made by touch_small(), in the touch that took the stethoscope up.
  monitor_->start_measure();
  large_.release_focus();
  doctor_.baby().set_animation("idle_sick_1", true);
  after("measured", measuring, [this] { end_measure(true); });
}

// A tap anywhere ends the measurement early, and it counts for nothing. The finger that brought
// the stethoscope is still down: its lifting is no tap, so only a touch that begins on the cover
// counts.
void Stethoscope::add_cover() {
  const ScreenEdges& screen = game().screen;
  Node& cover = doctor_.add_touch_area(screen.size(), screen.centre());
  doctor_.items["cover"] = cover;
  cover.on_touch([this, &cover](const Touch& touch) {
    if (touch.began()) {
      cover.take_focus();
      doctor_.note("touch");
    } else if (touch.lifted() && cover.has_focus()) {
      cover.release_focus();
      end_measure(false);
    }
    return true;
  });
  cover_ = cover;
}

void Stethoscope::end_measure(bool counted) {
  // A tap gets here before the timer has fired; left running, the timer would end the measurement
  // a second time and count it.
  cancel("measured");
  large_.take_touches(true);
  cover_.destroy();
  first_grab_ = false;
  put_back();
  if (!counted) return;
  // Points are given once. A later full measurement finds the flag set and adds nothing.
  if (!doctor_.hint.stethoscope_cured) {
    doctor_.progress_bar().add_points();
    doctor_.thermometer().add_points();
  }
  doctor_.hint.stethoscope_cured = true;
  doctor_.active_tool.reset();
}

void Stethoscope::put_back() {
  game().sounds.play_sound("all_whoosh_out");
  // After the first lift the large picture keeps its focus, so it has to be given up here.
  large_.release_focus();
  small_.release_focus();
  doctor_.active_tool.reset();
  doctor_.look_ahead();
  monitor_.destroy();
  large_.visible = false;
  small_.visible = true;
  tween(small_, 100ms, {.x = 0});
}

}  // namespace nidrello::doctor
