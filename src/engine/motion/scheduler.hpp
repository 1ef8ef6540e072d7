#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/basics/events.hpp"
#include "engine/motion/sequence.hpp"

namespace nidrello {

enum class TaskKind { timer, tween };

/// The game clock, and the timers and sequences that run by it. `Owner` is the way to it.
class Scheduler {
 public:
  struct TimerInfo {
    std::string name;
    Duration remaining;
    bool repeats;
    bool paused;
  };

  explicit Scheduler(Events& events) : events_(events) {}

  Duration now() const { return now_; }

  Sequence start(std::shared_ptr<const Life> owner, std::string_view name, TaskKind kind);
  void cancel(const Life& owner, std::string_view name, std::optional<TaskKind> kind = {});
  bool running(const Life& owner, std::string_view name) const;
  void set_paused(const Life& owner, bool paused);

  /// Moves the clock on. Steps that end in the same frame end in the order of their times, and of
  /// their tasks' making when the times are equal. Tasks made meanwhile wait for the next frame.
  void advance(Duration delta);

  std::size_t count(TaskKind kind) const;
  std::vector<TimerInfo> timers() const;

 private:
  void run(Task& task);
  bool is_due(const Task& task) const;

  Events& events_;
  std::vector<std::shared_ptr<Task>> tasks_;
  std::vector<Task*> due_;
  Duration now_{};
  Duration previous_frame_{};
  /// When the step whose callback is running ended, so that what it starts does not lose the rest
  /// of the frame; otherwise `now_`.
  Duration instant_{};
};

}  // namespace nidrello
