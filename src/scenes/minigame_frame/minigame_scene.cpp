/*
 * Ties the life of an activity's or close-up's content to the showing and hiding of its scene.
 * Content that was kept is shown again without a build, and frame events drive its hints.
 */
#include "scenes/minigame_frame/minigame_scene.hpp"

namespace nidrello {

MinigameFrame::MinigameFrame(Game& game) : Scene(game.engine), game_(game) {
  listen<FrameEvent>([this](const FrameEvent& frame) { tick_hints(frame.time); });
}

void MinigameFrame::on_show(ScenePhase phase, const SceneParams& params) {
  if (phase == ScenePhase::did) {
    if (object_) object_->on_shown();
    game_.analytics.log_screen(name());
    return;
  }
  if (!object_) {
    engine().particles().clean_up();
    object_ = build(game_);
    object_->enable(true);
  }
  object_->on_show(params);
}

void MinigameFrame::on_hide(ScenePhase phase) {
  if (!object_) return;
  if (phase == ScenePhase::will) {
    object_->on_hide();
  } else if (object_->leave_for_good || engine().scenes().current_name() == scene_names::hub) {
    object_.destroy();
  }
}

bool MinigameFrame::on_back_button_pressed() {
  if (object_) object_->on_back_button_pressed();
  // The back button counts as handled even without content.
  return true;
}

void MinigameFrame::on_destroy() {
  engine().particles().clean_up();
}

void MinigameFrame::tick_hints(Duration now) {
  if (!object_) return;
  if (!hint_clock_) hint_clock_ = now;
  if (now - *hint_clock_ < 5s) return;
  // Restarts from this frame: after a hint at 15.02s the next is due from 20.02s.
  hint_clock_ = now;
  object_->on_hint_time();
}

}  // namespace nidrello
