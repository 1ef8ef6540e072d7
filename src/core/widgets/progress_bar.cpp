/*
 * Pushes a line image along behind a mask and adds up the distance in `current_progress_`, which
 * `full()` reads. Whole and small steps each have a counter of waiting steps, and the end of one
 * slide starts the next. `distance_points` moves the line at once, without a tween. The sum rises
 * when a slide starts, so the bar can count as full while its line still moves.
 */
#include "core/widgets/progress_bar.hpp"

namespace nidrello {

ProgressBar::ProgressBar(Game& game, ProgressBarOptions options)
    : DisplayObject(game), options_(std::move(options)) {
  const ScreenEdges& screen = game.screen;
  move_to(options_.position);
  add_rect({screen.width(), 10}, {screen.centre().x, 0}, black);
  // The right end starts at the screen's left edge, so the bar looks empty until a slide adds to
  // `x`.
  line_ = &add_image("images/ui/progress_bar.png", {710, 5}, {screen.left, 0});
  line_->anchor = reference::centre_right;
  // The mask's groove is drawn for the widest screen and keeps clear of the ends and of the foot.
  Mask& mask = set_mask("images/ui/progress_bar_mask.png");
  mask.position = {screen.centre().x, 0};
  mask.scale.x = screen.width() / 704;
}

// By differences, so that a whole step and a small one that overlap both count in full.
Sequence ProgressBar::slide(std::string_view name, float distance, Duration time) {
  current_progress_ += distance;
  // Each call adds only what is new since the last: for a distance of 100, progress 0.25 and then
  // 0.6 moves the line by 25 and then 35.
  return sequence(name).animate(time, [this, distance, done = 0.0f](float progress) mutable {
    line_->x += distance * (progress - done);
    done = progress;
  });
}

bool ProgressBar::report_if_full() {
  if (full() && options_.callback_complete) options_.callback_complete();
  return full();
}

void ProgressBar::add_points() {
  game().sounds.play_sound("all_success");
  game().log("lib_ui", "points stack " + std::to_string(add_points_stack_++));
  // If a step is sliding, its end finds the raised count and starts the next.
  if (!running("stretch")) handle_streaching();
}

void ProgressBar::handle_streaching() {
  slide("stretch", step(), 700ms).then([this] {
    if (!report_if_full() && --add_points_stack_ > 0) handle_streaching();
  });
}

void ProgressBar::add_small_points(int parts) {
  ++small_points_stack_;
  if (running("stretch") || running("stretch1")) return;
  game().log("lib_ui", "handle_streaching1");
  handle_streaching1(parts);
}

void ProgressBar::handle_streaching1(int parts) {
  game().log("lib_ui", std::to_string(small_points_stack_));
  ++small_progress_;
  // `parts` divides and so must not be 0.
  slide("stretch1", step() / static_cast<float>(parts) + 15, 100ms).then([this, parts] {
    if (report_if_full()) return;
    if (small_progress_ == parts - 1) {
      if (options_.callback_small) options_.callback_small();
    } else if (--small_points_stack_ > 0) {
      handle_streaching1(parts);
    }
  });
}

void ProgressBar::distance_points(float distance, int slot) {
  if (running("stretch") || slot < 1 || slot > std::ssize(distance_progress)) return;
  float& total = distance_progress[static_cast<std::size_t>(slot - 1)];
  // A slot may run over by one unit: with a step of 200 and a total of 150, a move of 51 passes
  // and one of 52 is refused.
  if (total + distance <= step() + 1) {
    total += distance;
    current_progress_ += distance;
    line_->x += distance;
    return;
  }
  if (options_.callback_distance) options_.callback_distance(slot);
  report_if_full();
}

}  // namespace nidrello
