/*
 * Turns calls on an owner into tasks of the engine's scheduler and entries of its events, and
 * hands each the shared `life_`. That object outlasts the owner while anyone holds it, so a task
 * can still read that its owner is gone.
 */
#include "engine/basics/owner.hpp"

#include "engine/engine.hpp"

namespace nidrello {

// Kept by reference, so the engine must outlive its owners.
Owner::Owner(Engine& engine) : engine_(engine) {}

Owner::~Owner() {
  // Flips the flag that registrations and handles test; nothing is searched for or removed here.
  end_life();
}

Ticket Owner::after(std::string_view name, Duration delay, Callback callback) {
  return engine_.scheduler()
      .start(life_, name, TaskKind::timer)
      .wait(delay)
      .then(std::move(callback));
}

Ticket Owner::every(std::string_view name, Duration period, Callback callback) {
  return engine_.scheduler()
      .start(life_, name, TaskKind::timer)
      .wait(period)
      .then(std::move(callback))
      .repeat();
}

Sequence Owner::sequence(std::string_view name) {
  return engine_.scheduler().start(life_, name, TaskKind::tween);
}

void Owner::cancel(std::string_view name) {
  engine_.scheduler().cancel(*life_, name);
}

bool Owner::running(std::string_view name) const {
  return engine_.scheduler().running(*life_, name);
}

void Owner::set_tasks_paused(bool paused) {
  engine_.scheduler().set_paused(*life_, paused);
}

Ticket Owner::add_listener(std::type_index type, Events::Listener listener) {
  return engine_.events().add(type, life_, std::move(listener));
}

}  // namespace nidrello
