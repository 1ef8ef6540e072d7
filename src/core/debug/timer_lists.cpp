/*
 * Writes the scheduler's timers to the engine's log, in a short and a long form that share the
 * printing of one timer's fields. Both write to the engine directly and not through the game's
 * debug log, so the short form has to check the debug setting itself.
 */
#include "core/debug/timer_lists.hpp"

#include <fmt/core.h>

#include "core/game.hpp"

namespace nidrello {
namespace {

void print_fields(const Engine& engine, const Scheduler::TimerInfo& timer) {
  engine.log("name\t" + timer.name);
  engine.log(fmt::format("remaining\t{:.0f}", timer.remaining.count()));
  engine.log(fmt::format("repeats\t{}", timer.repeats));
  engine.log(fmt::format("paused\t{}", timer.paused));
}

}  // namespace

void print_timers(const Game& game, bool detail) {
  if (!game.settings.debug) return;
  Engine& engine = game.engine;
  const auto timers = engine.scheduler().timers();
  engine.log("-- TIMERS " + std::string(35, '-'));
  engine.log(fmt::format("timer count: {}", timers.size()));
  if (!detail) return;
  for (const Scheduler::TimerInfo& timer : timers) {
    print_fields(engine, timer);
    engine.log(" ");
  }
}

void list_timers(const Game& game) {
  Engine& engine = game.engine;
  const std::string rule(41, '-');
  engine.log(rule);
  engine.log("-- TIMER LIST " + std::string(27, '-'));
  engine.log(rule);
  int key = 0;
  for (const Scheduler::TimerInfo& timer : engine.scheduler().timers()) {
    // The number is only the timer's place in this listing, from 1, and may differ at the next
    // call.
    engine.log(fmt::format("{}\ttimer {}", ++key, timer.name));
    print_fields(engine, timer);
    engine.log(rule);
  }
  engine.log(rule);
}

}  // namespace nidrello
