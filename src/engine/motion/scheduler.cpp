/*
 * Runs tasks, each a list of steps, against a clock that moves only in `advance`. `start` adds an
 * empty task, the `Sequence` it returns fills it with steps, and `advance` takes it through them
 * frame by frame. The other methods only set flags or read, and tasks leave `tasks_` solely at the
 * end of `advance`, so a callback may start, cancel or pause tasks while the loops there run.
 */
#include "engine/motion/scheduler.hpp"

#include <algorithm>
#include <utility>

#include "engine/motion/task.hpp"

namespace nidrello {
namespace {

// Sixty frames must make a second, whatever the rounding of their sum.
constexpr Duration tolerance{1e-3};

// An empty name matches nothing, so unnamed tasks cannot be cancelled or found by name.
bool is_named(const Task& task, const Life& owner, std::string_view name) {
  return task.owner.get() == &owner && !name.empty() && task.name == name;
}

}  // namespace

Sequence Scheduler::start(std::shared_ptr<const Life> owner, std::string_view name, TaskKind kind) {
  auto task = std::make_shared<Task>();
  task->owner = std::move(owner);
  task->name = name;
  task->kind = kind;
  task->step_start = instant_;
  tasks_.push_back(task);
  return Sequence{std::move(task)};
}

void Scheduler::cancel(const Life& owner, std::string_view name, std::optional<TaskKind> kind) {
  for (const auto& task : tasks_) {
    if (is_named(*task, owner, name) && (!kind || task->kind == kind)) task->ended = true;
  }
}

bool Scheduler::running(const Life& owner, std::string_view name) const {
  return std::ranges::any_of(
      tasks_, [&](const auto& task) { return task->active() && is_named(*task, owner, name); });
}

void Scheduler::set_paused(const Life& owner, bool paused) {
  for (const auto& task : tasks_) {
    if (task->owner.get() == &owner) task->paused = paused;
  }
}

bool Scheduler::is_due(const Task& task) const {
  return task.step_end() <= now_ + tolerance;
}

void Scheduler::advance(Duration delta) {
  previous_frame_ = now_;
  instant_ = now_ += delta;

  due_.clear();
  // Goes by index up to the old count, since a callback may add to `tasks_` and move its storage.
  for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
    Task& task = *tasks_[i];
    if (task.paused) {
      // Shifts the start along with the clock, so that a pause uses up none of the step.
      task.step_start += delta;
    } else if (is_due(task)) {
      due_.push_back(&task);
    } else {
      run(task);
    }
  }
  std::ranges::stable_sort(due_, {}, &Task::step_end);
  for (Task* task : due_) run(*task);

  std::erase_if(tasks_, [](const auto& task) { return !task->active(); });
}

void Scheduler::run(Task& task) {
  while (task.active() && !task.paused) {
    if (task.current == task.steps.size()) {
      task.ended = !task.repeats || task.steps.empty();
      task.current = 0;
      // One pass a frame, so that a loop that takes no time cannot hang the game.
      if (task.ended || is_due(task)) {
        // However far a repeating task has fallen behind, it goes on from no earlier than the
        // start of this frame.
        task.step_start = std::max(task.step_start, previous_frame_);
        return;
      }
    }

    // Callbacks may add steps, yet this reference holds: appending to a deque moves no element.
    const Task::Step& step = task.steps[task.current];
    if (step.target && !step.target->alive) {
      task.ended = true;
      return;
    }

    const bool finished = is_due(task);
    if (step.apply) {
      const float t = finished ? 1 : static_cast<float>((now_ - task.step_start) / step.duration);
      const bool first = !std::exchange(task.current_begun, true);
      if (!events_.guarded("tween", [&] { step.apply(ease(step.easing, t), first); })) {
        task.ended = true;
      }
    }
    if (!finished) return;

    // Carries the overshoot into the next step: one of 10 ms begun at 0 and seen at 16 leaves the
    // next begun at 10, with 6 already gone.
    task.step_start += step.duration;
    task.current_begun = false;
    ++task.current;
    if (step.callback) {
      if (task.current == task.steps.size() && !task.repeats) task.ended = true;
      instant_ = std::clamp(task.step_start, previous_frame_, now_);
      events_.guarded(task.kind == TaskKind::timer ? "timer" : "tween", step.callback);
      instant_ = now_;
    }
  }
}

std::size_t Scheduler::count(TaskKind kind) const {
  return static_cast<std::size_t>(std::ranges::count_if(
      tasks_, [kind](const auto& task) { return task->active() && task->kind == kind; }));
}

std::vector<Scheduler::TimerInfo> Scheduler::timers() const {
  std::vector<TimerInfo> timers;
  for (const auto& task : tasks_) {
    if (task->active() && task->kind == TaskKind::timer) {
      // The time left in the current step alone, whatever steps follow.
      timers.push_back({task->name, task->step_end() - now_, task->repeats, task->paused});
    }
  }
  return timers;
}

}  // namespace nidrello
