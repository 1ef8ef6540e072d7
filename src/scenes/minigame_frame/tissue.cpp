/*
 * Plays an endless supply of tissues with a single object that goes round in a circle. `grab`
 * lifts it out of the box into the carry layer, `carry` handles every move, `drop` lets it fall,
 * and `spawn_pull` puts it back into the box as a fresh corner. Two flags link the moves:
 * `reacting_` keeps the baby's wiping reaction from restarting, and `idle_` allows one wait for
 * each time the tissue leaves the face.
 */
#include "scenes/minigame_frame/tissue.hpp"

#include <utility>

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello {

Tissue::Tissue(ActivityGame& activity, TissueOptions options)
    : DisplayObject(activity.game()),
      activity_(activity),
      options_(std::move(options)),
      pull_(add_image(options_.folder + "handkerchief_pull.png", {45, 50})),
      wipe_(add_image(options_.folder + "handkerchief.png", {75, 65})) {
  move_to(options_.home);
  pull_.set_scale(options_.pull_scale);
  unfold(false);
  make_draggable(*this, *this,
                 {.hang = options_.hang,
                  .lift = options_.lift,
                  .grabbed = [this] { grab(); },
                  .moved = [this] { carry(); },
                  .released = [this] { drop(); }});
}

void Tissue::unfold(bool open) {
  pull_.visible = !open;
  wipe_.visible = open;
}

void Tissue::grab() {
  // A fresh tissue can be taken while it still rises, and the rise would go on pulling it away
  // from the finger.
  cancel("pull_up");
  stop_bounce(*this);
  if (!box_) box_ = *parent();
  // The place on the stage is read before the change of parent and converted afterwards, so that
  // the tissue does not jump.
  const Vec2 place = stage_position();
  options_.carry_layer->insert(*this);
  move_to(stage_to_parent(place));

  game().sounds.play_sound("all_tissue");
  activity_.active_tool = "wipe";
  activity_.look_at(*this);
  if (options_.idle_at_grab) idle_ = true;
  if (options_.pull_grows) tween(pull_, 60ms, {.scale = 1, .easing = Easing::out_sine});
  after("unfold", 60ms, [this] { unfold(true); });
  if (options_.grabbed) options_.grabbed();
}

void Tissue::carry() {
  unfold(true);
  if (!options_.face.contains(stage_position())) {
    wipe_sound_.stop();
    // Only the first move away from the face starts the timer; the following ones find the flag
    // cleared and leave. `rested` sets it again, and so does a return to the face.
    if (!std::exchange(idle_, false)) return;
    sequence("off_timer").wait(1000ms).then([this] {
      reacting_ = false;
      if (options_.left_face) options_.left_face(guard([this] { idle_ = true; }));
    });
    return;
  }

  idle_ = true;
  cancel("off_timer");
  activity_.look_ahead();
  wipe_sound_.keep_playing("all_tissue_wipe");
  // Moves over the face come in quick succession, and the sequence may start again only after its
  // `on_done`.
  if (!std::exchange(reacting_, true)) {
    activity_.baby().set_sequence(
        "handkerchief",
        {.to_setup = options_.reacts_from_setup, .on_done = guard([this] { reacting_ = false; })});
  }
  if (options_.wiped) options_.wiped();
}

void Tissue::drop() {
  cancel("off_timer");
  // A drop within 60 ms of the grab comes before the delayed unfolding, so it is done here
  // directly.
  cancel("unfold");
  unfold(true);
  // Nobody can catch the tissue while it falls; `spawn_pull` turns touches on again.
  take_touches(false);
  wipe_sound_.stop();
  reacting_ = false;
  activity_.active_tool.reset();
  activity_.look_ahead();
  (options_.fall_time ? fall(game(), *this, options_.fall_depth, *options_.fall_time)
                      : fall(game(), *this, options_.fall_depth, options_.fall_speed))
      .then([this] { spawn_pull(); });
  if (options_.released) options_.released();
}

void Tissue::spawn_pull() {
  box_->insert(*this);
  unfold(false);
  pull_.set_scale(options_.pull_scale);
  move_to(options_.home + Vec2{0, options_.rise});
  take_touches(options_.taken_while_rising);
  sequence("pull_up")
      .tween(*this, 200ms, {.y = options_.home.y, .easing = options_.rise_easing})
      .then([this] { take_touches(true); });
  if (options_.renewed) options_.renewed();
}

}  // namespace nidrello
