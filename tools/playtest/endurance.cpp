#include "playtest/endurance.hpp"

#include <algorithm>
#include <fstream>

#include <fmt/core.h>

#include "core/scene_names.hpp"

#ifdef __SANITIZE_ADDRESS__
// The sanitizers' allocator interface; the compiler ships the library but not this header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace nidrello {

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
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6)) * 1024;
  }
  return 0;
#endif
}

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

std::vector<std::string> EnduranceGame::round(Duration time) {
  ++rounds_;
  std::vector<std::string> faults;
  player_.roam(time);
  if (!player_.back_to_menu()) {
    faults.push_back("back key does not lead to the menu from " + game_.scene());
    game_.go_to(scene_names::menu);
    game_.wait(1s);
  }
  for (; errors_seen_ < game_.errors().size(); ++errors_seen_) {
    faults.push_back("error: " + game_.errors()[errors_seen_]);
  }
  for (; missing_seen_ < game_.missing().size(); ++missing_seen_) {
    faults.push_back("missing: " + game_.missing()[missing_seen_]);
  }
  const LiveCounts live = settle_at_menu(game_);
  const bool grew = live.nodes > highest_.nodes || live.timers > highest_.timers ||
                    live.tweens > highest_.tweens || live.listeners > highest_.listeners;
  if (rounds_ > warm_up && grew) {
    faults.push_back(
        fmt::format("live counts grew past {} to {}", describe(highest_), describe(live)));
  }
  const std::size_t memory = memory_in_use();
  if (const std::optional<std::size_t> growth = memory_.read(memory)) {
    faults.push_back(fmt::format("memory grew by {} MB, from {} MB to {} MB", *growth >> 20,
                                 *memory_.base() >> 20, memory >> 20));
  }
  highest_ = {std::max(highest_.nodes, live.nodes), std::max(highest_.timers, live.timers),
              std::max(highest_.tweens, live.tweens), std::max(highest_.listeners, live.listeners)};
  // Nothing above reads it, and over a game of many hours it would hold hundreds of thousands.
  game_.events.clear();
  return faults;
}

std::string describe(const LiveCounts& live) {
  return fmt::format("nodes {} timers {} tweens {} listeners {}", live.nodes, live.timers,
                     live.tweens, live.listeners);
}

}  // namespace nidrello
