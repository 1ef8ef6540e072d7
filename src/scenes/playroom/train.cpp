/*
 * Links the ride on the rails to sound, wheels and the baby's gaze. `depart` starts all of them
 * and `on_parked` ends them.
 */
#include "scenes/playroom/train.hpp"

#include "core/ui_effects.hpp"
#include "scenes/playroom/pictures.hpp"
#include "scenes/playroom/toy_tap.hpp"

namespace nidrello::playroom {

Train::Train(ActivityGame& room, Vec2 parking, Callback departing)
    : RailToy(room, parking), departing_(std::move(departing)) {
  add_picture(*this, "train", {140, 60});
  wheels_ = add<Wheels>(engine(), "train_wheel", 18.0f, 15.0f,
                        std::vector<float>{-48, -20, 1, 22, 41, 61});
  on_toy_tap(*this, {.pressed = [this] { room_.active_tool = "train"; },
                     .released = [this] { depart(); }});
}

void Train::depart() {
  departing_();
  sound.play("playroom_train");
  room_.baby().set_follow_eyes(true);
  room_.look_at(*this);
  wheels_->start();
  move();
}

void Train::on_parked() {
  // Another toy may have become the active one during the ride. Clearing that would let a tap move
  // a baby still at play.
  if (room_.active_tool == "train") room_.active_tool.reset();
  sound.stop();
  room_.look_ahead();
  wheels_->stop();
  stop_bounce(*this);
}

}  // namespace nidrello::playroom
