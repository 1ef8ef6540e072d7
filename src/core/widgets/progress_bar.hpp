#pragma once

#include <array>

#include "core/display_object.hpp"

namespace nidrello {

struct ProgressBarOptions {
  Vec2 position{};
  int steps = 1;
  Callback
      callback_complete;  ///< Whenever a step ends with the bar full, so perhaps more than once.
  std::function<void(int slot)> callback_distance;  ///< For every move that a full slot refuses.
  Callback callback_small;
};

/// A line that slides in along the screen's width, a step for each finished task.
class ProgressBar : public DisplayObject {
 public:
  ProgressBar(Game& game, ProgressBarOptions options);

  /// One whole step. It waits for the one that is sliding.
  void add_points();

  /// One small step of a task in so many parts; the task is done with the last but one.
  void add_small_points(int parts);

  /// Moves at once, through one of the slots 1 to 4, each of which holds one step. A move is
  /// dropped while a whole step slides.
  void distance_points(float distance, int slot);

  float current_progress() const { return current_progress_; }
  bool full() const { return current_progress_ >= game().screen.width() - 1; }

  std::array<float, 4> distance_progress{};

 private:
  float step() const { return game().screen.width() / static_cast<float>(options_.steps); }
  void handle_streaching();
  void handle_streaching1(int parts);
  Sequence slide(std::string_view name, float distance, Duration time);
  bool report_if_full();

  ProgressBarOptions options_;
  Image* line_ = nullptr;
  float current_progress_ = 0;
  int add_points_stack_ = 0;
  int small_points_stack_ = 0;
  int small_progress_ = 0;
};

}  // namespace nidrello
