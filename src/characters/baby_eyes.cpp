/*
 * Makes the pupils follow a finger or a target node. Touches record a place in the baby's
 * coordinates and restart a one-second timer; on each frame with following on, update_eyes turns
 * the place into a shift of the pupil bones' rest positions. A lifted finger or the timer's end
 * switches following off, which centres the pupils.
 */
#include <algorithm>

#include "characters/baby_character.hpp"
#include "engine/engine.hpp"
#include "engine/skeleton/skeleton_node.hpp"

namespace nidrello {
namespace {

constexpr std::string_view stillness_timer = "no_move_timer";
constexpr float pupil_travel = 3;

}  // namespace

void BabyCharacter::init_eyes() {
  const auto pupil = [&](const std::string& name, Vec2 marker) {
    const auto bone = index_of(figure_.data.bones, name);
    if (!bone) throw SkeletonError("Bone not found: " + name);
    return Pupil{*bone, figure_.data.bones[*bone].setup.position, marker};
  };
  pupils_ = {pupil("pupil_l", {-20, -112}), pupil("pupil_r", {20, -112})};

  // Over the scene, so that it sees a touch before anything can take it.
  eyes_touch_rect_ =
      engine().stage().add_touch_area({570, 360}, engine().screen().content.centre());
  eyes_touch_rect_->on_touch(*this, [this](const Touch& touch) {
    watch_touch(touch);
    return false;
  });
}

void BabyCharacter::watch_touch(const Touch& touch) {
  if (touch.lifted()) return set_follow_eyes(false);
  if (touch.began()) set_follow_eyes(true);
  // A general baby with a target ignores where the finger is and starts no timer. The timer asks
  // again when it fires, since a target may have been set during that second.
  const auto target_holds = [this] { return rig_ == Rig::general && eyes_target; };
  if (target_holds()) return;

  last_touch_ = stage_to_local(touch.position);
  cancel(stillness_timer);
  after(stillness_timer, 1s, [=, this] {
    if (target_holds()) return;
    debug_log("no move timer");
    set_follow_eyes(false);
  });
}

void BabyCharacter::set_follow_eyes(bool on) {
  follow_eyes_ = on;
  if (on) return;
  eyes_target.reset();
  reset_eyes();
}

void BabyCharacter::set_eyes_target(Handle<Node> target) {
  eyes_target = std::move(target);
  if (!eyes_target) set_follow_eyes(false);
}

void BabyCharacter::reset_eyes() {
  last_touch_.reset();
  for (const Pupil& pupil : pupils_) figure_.data.bones[pupil.bone].setup.position = pupil.rest;
}

void BabyCharacter::update_eyes() {
  if (eyes_target) last_touch_ = stage_to_local(eyes_target->stage_position());
  for (const Pupil& pupil : pupils_) {
    const Vec2 away = last_touch_.value_or(pupil.marker) - pupil.marker;
    const float length = distance({}, away);
    // The pupil moves at most 3 units towards the place. For the right marker (20, -112) and a
    // touch at (20, -72), away is (0, 40), part is 3/40 and look is (0, 3). A nearer place is
    // taken whole, which also keeps a length of zero out of the division.
    const float part = length > pupil_travel ? pupil_travel / length : 1;
    const Vec2 look = away * part * (rig_ == Rig::hub ? scale_ : 1);
    // The bone's rest is moved, so that the animation's own glances add to it. Its parent, the eye,
    // has x up and y to the left.
    figure_.data.bones[pupil.bone].setup.position = pupil.rest - Vec2{look.y, look.x};
  }
}

}  // namespace nidrello
