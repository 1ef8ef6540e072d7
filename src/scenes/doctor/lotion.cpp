#include "scenes/doctor/lotion.hpp"

#include <algorithm>
#include <vector>

#include "core/ui_effects.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/pictures.hpp"

namespace nidrello::doctor {
namespace {

constexpr Vec2 hand_low{136, -7}, hand_high{136, -54};
constexpr Vec2 on_baby{131, -48};  // The rash, at (240, 183) on the stage.
constexpr Vec2 squirted{135, -45};

}  // namespace

Lotion::Lotion(DoctorGame& doctor, Vec2 position)
    : DisplayObject(doctor.game()),
      doctor_(doctor),
      shadow_(back_.add_image(picture("shadow"), {70, 25}, {0, 20})),
      tube_(middle_.add_image(picture("lotion"), {75, 36})),
      cover_(front_.add_image(picture("lotion_cover"), {20, 20}, {31, 0})),
      particle_(front_.add_image(picture("lotion_particle_1"), {50, 45}, {35, 0})),
      hand_(front_.add_image("images/ui/hand.png", {40, 55}, hand_low)) {
  hand_->visible = false;
  move_to(position);
  shadow_.blend = Blend::multiply;
  shadow_.set_scale(0.85f);
  particle_.set_scale(0.1f);
  particle_.visible = false;

  on_touch([this](const Touch& touch) {
    if (touch.began()) {
      take_focus();
      stop_bounce(*this);
      doctor_.active_tool = "lotion";
    } else if (touch.lifted() && has_focus()) {
      release_focus();
      doctor_.hint.lotion_cured = true;
      squeeze_out();
    }
    return true;
  });
}

void Lotion::squeeze_out() {
  game().sounds.play_sound("doctor_creme_jump");
  take_touches(false);
  tween(cover_, 100ms, {.position = Vec2{29, 27}, .easing = Easing::in_sine}).then([this] {
    tube_.x_scale = 0.8f;
    tube_.y_scale = 1.5f;
    tween(tube_, 1000ms, {.scale = 1, .easing = Easing::out_elastic}).then([this] {
      back_.insert(cover_);
    });

    particle_.visible = true;
    tween(particle_, 150ms, {.position = squirted, .scale = 1})
        .then([this] {
          doctor_.baby().add_skin("lotion");
          doctor_.baby().load();
          add_touch_rect();
          hint();
        })
        .tween(particle_, 500ms, {.alpha = 0});
  });
}

void Lotion::add_touch_rect() {
  Node& area = front_.add_touch_area({150, 150}, on_baby);
  area.on_touch([this](const Touch& touch) { return rub(touch); });
  touch_rect_ = area;
}

// The hand shows a rub, up and down, until the child rubs.

void Lotion::hint() {
  stop_hint();
  if (!hand_) return;
  hand_->visible = true;
  sequence("down")
      .tween(*hand_, 1000ms, {.y = hand_low.y})
      .tween(*hand_, 1000ms, {.y = hand_high.y})
      .repeat();
}

void Lotion::stop_hint() {
  cancel("down");
  if (!hand_) return;
  hand_->visible = false;
  hand_->move_to(hand_high);
}

// Once begun on the baby, every move rubs, wherever the finger goes.

bool Lotion::rub(const Touch& touch) {
  BabyCharacter& baby = doctor_.baby();
  if (touch.began()) {
    stop_hint();
    touch_rect_->take_focus();
    play_lotion_chain({"lotion_start", "lotion", "lotion_end"});
  } else if (touch.moved()) {
    alpha_sum_ = std::max(0.0f, alpha_sum_ - 0.01f);
    baby.set_lotion_alpha(alpha_sum_);
    baby.set_rash_alpha(alpha_sum_);
    if (!anim_) {
      anim_ = true;
      play_lotion_chain({"lotion", "lotion_end"});
    }
    // Last, since a full step ends the rubbing and takes this area away.
    doctor_.progress_bar().distance_points(1, 1);
  } else {
    touch_rect_->release_focus();
    hint();
    doctor_.active_tool.reset();
  }
  return true;
}

void Lotion::play_lotion_chain(std::initializer_list<const char*> groups) {
  // Each group hands on to the next, and the last to the fretting.
  Callback next = [this] {
    anim_ = false;
    doctor_.rest_baby();
  };
  const std::vector<const char*> chain{groups};
  for (auto group = chain.rbegin(); group != chain.rend(); ++group) {
    next = [this, name = *group, then = std::move(next)] {
      doctor_.baby().set_sequence(name, {.on_done = then});
    };
  }
  next();
}

bool Lotion::finish_rubbing() {
  if (std::exchange(rubbed_in_, true)) return false;
  stop_hint();
  // The finger that filled the step is still down on the area: the rest of its touch must reach
  // nothing, rather than whatever lies under it once the area has gone.
  if (touch_rect_ && touch_rect_->has_focus()) engine().input().abandon_touch();
  touch_rect_.destroy();
  hand_.destroy();
  return true;
}

}  // namespace nidrello::doctor
