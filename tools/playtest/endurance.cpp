/*
 * Plays a game in rounds of random touches and turns what goes wrong into faults, each printed
 * with the command that plays it again. A round roams, goes back to the menu, collects new errors
 * and missing items, then strips the game down to the menu before it reads the live counts and,
 * last, the memory. That order matters, because both readings are compared with those of earlier
 * rounds and so need the same state each time. The live counts are watched within one game, while
 * the memory watch is handed in and spans the run.
 */
#include "playtest/endurance.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <fmt/core.h>

#include "core/scene_names.hpp"
#include "core/settings.hpp"

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' allocator interface; the compiler ships the library but not this header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nidrello {
namespace {

// In the order that a run without a target of its own plays them, game after game.
constexpr std::string_view targets[] = {"vastrelo", "play", "amazon", "itunes", "windows"};

// Works field by field, so the result may equal neither input: the highest of nodes 41 timers 2
// and nodes 40 timers 3 is nodes 41 timers 3.
LiveCounts each(const LiveCounts& a, const LiveCounts& b, const auto& pick) {
  return {pick(a.nodes, b.nodes), pick(a.timers, b.timers), pick(a.tweens, b.tweens),
          pick(a.listeners, b.listeners)};
}

LiveCounts lowest(const LiveCounts& a, const LiveCounts& b) {
  return each(a, b, [](std::size_t x, std::size_t y) { return std::min(x, y); });
}

LiveCounts highest(const LiveCounts& a, const LiveCounts& b) {
  return each(a, b, [](std::size_t x, std::size_t y) { return std::max(x, y); });
}

}  // namespace

// The round count is not reset between games, so the warm-up happens once a run, and the base
// stays put once taken. The result is the whole distance from the base: with a base of 100 MB and
// an allowance of 10 MB, 110 MB gives nothing and 111 MB gives 11 MB.
std::optional<std::size_t> MemoryWatch::read(std::size_t bytes) {
  if (++rounds_ <= warm_up_) {
    if (rounds_ == warm_up_) base_ = bytes;
    return std::nullopt;
  }
  if (!base_) base_ = bytes;  // No warm-up: the first reading is the base.
  if (bytes <= *base_ + allowance_) return std::nullopt;
  return bytes - *base_;
}

std::size_t memory_in_use() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    // The line gives the size in kB after some blanks; stoul skips the blanks and stops at the
    // unit.
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
  }
  return 0;
#endif
}

// Expects the menu to be the current scene, which `round` sees to. Alerts number their buttons
// from 1, so the count of buttons is the last one, the answer that turns down quitting.
LiveCounts settle_at_menu(Harness& game) {
  // Which scenes keep their content while the menu shows differs from round to round; without
  // them, what is left must be the same.
  for (const std::string_view scene : RandomPlayer::scenes) {
    if (scene != scene_names::menu) game.engine().scenes().remove(scene);
  }
  game.back();
  game.wait(500ms);
  while (const Alert* alert = game.alert()) game.answer(static_cast<int>(alert->buttons.size()));
  game.wait(1s);
  return game.engine().live();
}

// A count must hold for two readings to pass as growth. With a highest of 2 timers, readings of 2,
// 3, 2 report nothing, while 2, 3, 3 report growth at the second 3. Later 3s are silent, as the
// highest has risen by then.
std::optional<LiveWatch::Growth> LiveWatch::read(const LiveCounts& live) {
  const LiveCounts lasting = last_ ? lowest(*last_, live) : live;
  last_ = live;
  if (++rounds_ <= warm_up_) {
    // The warm-up takes raw counts, so even a passing peak raises the bar.
    highest_ = highest(highest_, live);
    return std::nullopt;
  }
  const LiveCounts past = std::exchange(highest_, highest(highest_, lasting));
  if (highest_ == past) return std::nullopt;
  // `to` holds the lasting counts, not the new highest, so a field that did not grow may read
  // lower there than in `past`.
  return Growth{past, lasting};
}

std::vector<Fault> EnduranceGame::round(Duration time) {
  ++rounds_;
  std::vector<Fault> faults;
  player_.roam(time);
  if (!player_.back_to_menu()) {
    // The scene must be named before the jump below changes it.
    faults.push_back({"back key does not lead to the menu from " + game_.scene()});
    game_.go_to(scene_names::menu);
    game_.wait(1s);
  }
  // The game's lists keep their old entries, so the index carries over from round to round and
  // each entry is reported once. What settling at the menu adds further down waits for the next
  // call.
  for (; errors_seen_ < game_.errors().size(); ++errors_seen_) {
    faults.push_back({"error: " + game_.errors()[errors_seen_]});
  }
  for (; missing_seen_ < game_.missing().size(); ++missing_seen_) {
    faults.push_back({"missing: " + game_.missing()[missing_seen_]});
  }
  if (const std::optional<LiveWatch::Growth> growth = live_.read(settle_at_menu(game_))) {
    faults.push_back({fmt::format("live counts grew past {} to {}", describe(growth->past),
                                  describe(growth->to))});
  }
  const std::size_t memory = memory_in_use();
  if (const std::optional<std::size_t> growth = memory_.read(memory)) {
    const auto mb = [](std::size_t bytes) { return bytes / double(1 << 20); };
    // `base` surely has a value here, since `read` sets it before it can report growth. The `true`
    // marks a fault of the run: the base may stem from an earlier game.
    faults.push_back({fmt::format("memory grew by {:.1f} MB, from {:.1f} MB to {:.1f} MB",
                                  mb(*growth), mb(*memory_.base()), mb(memory)),
                      true});
  }
  // Nothing above reads it, and over a game of many hours it would hold hundreds of thousands.
  game_.events.clear();
  return faults;
}

std::string describe(const LiveCounts& live) {
  return fmt::format("nodes {} timers {} tweens {} listeners {}", live.nodes, live.timers,
                     live.tweens, live.listeners);
}

std::optional<EnduranceOptions> EnduranceOptions::parse(std::span<const std::string_view> args) {
  EnduranceOptions options;
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < args.size(); ++i) {
    // An unknown target, or none after the option, fails this test and is refused by the next
    // branch, as the word itself starts with two dashes.
    if (args[i] == "--target" && i + 1 < args.size() && parse_target(args[i + 1])) {
      options.target = std::string{args[++i]};
    } else if (args[i].starts_with("--") || numbers.size() == 2) {
      return std::nullopt;
    } else {
      numbers.emplace_back(args[i]);
    }
  }
  if (numbers.size() > 0) options.hours = std::atof(numbers[0].c_str());
  if (numbers.size() > 1) options.first_seed = std::strtoull(numbers[1].c_str(), nullptr, 10);
  return options;
}

int EnduranceOptions::games() const {
  // Games are played whole, so a part counts as one more: at two hours a game, 2.5 hours make 2
  // games.
  return static_cast<int>(std::ceil(hours * 1h / game_time));
}

EnduranceOptions::Game EnduranceOptions::game(int index) const {
  // The seed goes up with each game even when the target is fixed. Index 6 without a target gives
  // "play" and the first seed plus 6.
  return {target.value_or(std::string{targets[index % std::size(targets)]}), first_seed + index};
}

std::string fault_line(std::string_view program, const EnduranceOptions& run, const Fault& fault,
                       const FaultPlace& place) {
  const EnduranceOptions::Game game = run.game(place.game);
  const auto ms = std::chrono::floor<std::chrono::milliseconds>(place.time).count();
  std::string line =
      fmt::format("FAULT {}: target {} seed {} round {} at {} ms in {}; again: {}", fault.what,
                  game.target, game.seed, place.round, ms, place.scene, program);
  const double game_hours = EnduranceOptions::game_time / 1.0h;
  if (!fault.of_the_run) {
    // The target is always spelled out, since a run of one game without it would play the first in
    // the list.
    return line + fmt::format(" --target {} {} {}", game.target, game_hours, game.seed);
  }
  if (run.target) line += " --target " + *run.target;
  // Just enough hours to end with the faulty game: index 3 gives 8 hours, hence 4 games. The
  // target is passed on only if the run had one, so that the games take the same turns.
  return line + fmt::format(" {} {}", (place.game + 1) * game_hours, run.first_seed);
}

}  // namespace nidrello
