/*
 * Runs the course that the activities share, from the first tool to the return to the hub.
 * Finished tasks fill the progress bar; when it is full the tick slides in, and pressing that
 * starts the win. The celebration then leaves for the hub with the activity's result. `tick_` and
 * `won_` make sure that the tick and the win each come once.
 */
#include "scenes/minigame_frame/activity_game.hpp"

#include <utility>

#include "scenes/minigame_frame/win.hpp"

namespace nidrello {

ActivityGame::ActivityGame(Game& game, const char* title, Duration close_fade, Layers layers)
    : Minigame(game, title, layers) {
  add_close_button(game.screen.calc_y(20), [this, close_fade] {
    // Once the win has begun, the celebration does the leaving, with the result.
    if (!won_) leave(close_fade);
  });
  // Needs the close button to exist, as it takes its height from that.
  star_counter_ = add_star_counter(game, ui(), close_button().y);
}

void ActivityGame::leave(Duration cross_fade, SceneParams params) {
  // The content is given up only when the scene change was accepted; otherwise it stays as it was.
  if (change_scene(scene_names::hub, cross_fade, std::move(params))) leave_for_good = true;
}

BabyCharacter& ActivityGame::add_baby(Group& parent, Vec2 position, float scale) {
  Random& random = engine().random();
  // Drawn even when the hub has chosen a baby, so the random numbers advance either way.
  const BabyRecord fallback{random.coin() ? Gender::boy : Gender::girl,
                            random.between(1, eye_count), random.between(1, hair_count),
                            random.between(1, diaper_count)};
  baby_ = new_baby(game(), parent, scale, game().baby.value_or(fallback));
  baby_->move_to(position);
  return *baby_;
}

void ActivityGame::add_progress_bar(int steps, std::function<void(int)> callback_distance,
                                    Callback callback_small) {
  progress_bar_ = ui().add<ProgressBar>(game(), ProgressBarOptions{{0, game().screen.bottom - 1.5f},
                                                                   steps,
                                                                   [this] { bring_tick(); },
                                                                   std::move(callback_distance),
                                                                   std::move(callback_small)});
}

void ActivityGame::cure(bool& cured) {
  // The bar must have been added before the first cure.
  if (!std::exchange(cured, true)) progress_bar().add_points();
}

void ActivityGame::look_at(Node& node) const {
  baby().cancel("no_move_timer");
  baby().set_eyes_target(node);
}

void ActivityGame::on_hint_time() {
  if (!active_tool) hint_tool();
}

void ActivityGame::cheer(bool to_setup) const {
  baby().set_animation(engine().random().coin() ? "winning_1" : "winning_2", false,
                       [&figure = baby(), to_setup] {
                         figure.set_sequence("idle_happy", {.loop = true, .to_setup = to_setup});
                       });
}

void ActivityGame::bring_tick() {
  if (tick_) return;
  note("you win");
  // The activity's own reaction comes first, before the tick starts to slide in.
  on_bar_full();
  tick_ = slide_in_tick(game(), ui(), [this] { win_screen(); });
}

void ActivityGame::win_screen() {
  // A close-up that opened during the tick's press must not come back to a win that is over.
  const Scene* scene = scene_of(*this);
  // `won_` is set only if the scene is current, so a call refused for that reason can still be
  // followed by a win later.
  if (!scene || !scene->is_current() || std::exchange(won_, true)) return;
  // The win can also be called for directly, before there is a tick.
  if (tick_) {
    tick_->used = true;
    tick_->visible = false;
  }
  close_button().visible = false;
  // `win_result` is asked at the moment of leaving, not when the celebration starts.
  celebrate(game(), ui(), star_counter_, [this] { leave(200ms, win_result()); });
  cheer();
  on_win();
}

}  // namespace nidrello
