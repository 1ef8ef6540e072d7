// The random player for hours of game time, in round after round of every target. Each round roams
// for a while, then the back key must lead to the menu, the run must be clean, and the live counts
// and memory at the menu must not grow. It says what it finds, and how to play it again.
//
//   endurance [HOURS] [SEED]

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include <fmt/core.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "playtest/random_player.hpp"

namespace nidrello {
namespace {

constexpr std::string_view targets[] = {"vastrelo", "play", "amazon", "itunes", "windows"};
constexpr Duration round_time = 5min;
constexpr int rounds_a_game = 24;
constexpr int warm_up = 8;

std::size_t resident_kilobytes() {
  std::ifstream status{"/proc/self/status"};
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stoul(line.substr(6));
  }
  return 0;
}

std::string counts(const LiveCounts& live) {
  return fmt::format("nodes {} timers {} tweens {} listeners {}", live.nodes, live.timers,
                     live.tweens, live.listeners);
}

/// One game of many rounds; the number of faults it found.
int play_game(std::string_view target, std::uint64_t seed) {
  Harness game{{.target = std::string{target}, .seed = seed}};
  RandomPlayer player{game, seed};
  const auto where = [&](int round) {
    return fmt::format("target {} seed {} round {} at {} ms in {}", target, seed, round,
                       game.engine().now() / 1ms, game.scene());
  };
  int faults = 0;
  std::size_t errors_seen = 0, missing_seen = 0;
  LiveCounts highest;
  std::size_t highest_memory = 0;
  if (!game.start()) {
    std::cout << "FAULT no start: " << where(0) << std::endl;
    return 1;
  }
  for (int round = 1; round <= rounds_a_game; ++round) {
    player.roam(round_time);
    if (!player.back_to_menu()) {
      ++faults;
      std::cout << "FAULT back key does not lead to the menu: " << where(round) << std::endl;
      game.go_to(scene_names::menu);
      game.wait(1s);
    }
    for (; errors_seen < game.errors().size(); ++errors_seen) {
      ++faults;
      std::cout << "FAULT error: " << game.errors()[errors_seen] << ": " << where(round)
                << std::endl;
    }
    for (; missing_seen < game.missing().size(); ++missing_seen) {
      ++faults;
      std::cout << "FAULT missing: " << game.missing()[missing_seen] << ": " << where(round)
                << std::endl;
    }
    // Which scenes keep their content while the menu shows differs from round to round; without
    // them, what is left must be the same.
    for (const std::string_view scene : RandomPlayer::scenes) {
      if (scene != scene_names::menu) game.engine().scenes().remove(scene);
    }
    // A dialog left open on the menu (the parental gate, the more-games panel) is no growth: the
    // back key closes it, or else asks whether to quit, which is turned down.
    game.back();
    game.wait(500ms);
    while (const Alert* alert = game.alert()) game.answer(static_cast<int>(alert->buttons.size()));
    game.wait(1s);
    const LiveCounts live = game.engine().live();
    const std::size_t memory = resident_kilobytes();
    const auto grew = [&] {
      return live.nodes > highest.nodes || live.timers > highest.timers ||
             live.tweens > highest.tweens || live.listeners > highest.listeners;
    };
    if (round > warm_up && grew()) {
      ++faults;
      std::cout << "FAULT live counts grew past " << counts(highest) << " to " << counts(live)
                << ": " << where(round) << std::endl;
    }
    if (round > warm_up && memory > highest_memory + 20 * 1024) {
      ++faults;
      std::cout << "FAULT memory grew from " << highest_memory / 1024 << " MB to " << memory / 1024
                << " MB: " << where(round) << std::endl;
    }
    highest = {std::max(highest.nodes, live.nodes), std::max(highest.timers, live.timers),
               std::max(highest.tweens, live.tweens), std::max(highest.listeners, live.listeners)};
    highest_memory = std::max(highest_memory, memory);
  }
  std::cout << fmt::format("game of {} seed {}: {} faults, {} at the menu, {} MB", target, seed,
                           faults, counts(game.engine().live()), resident_kilobytes() / 1024)
            << std::endl;
  return faults;
}

}  // namespace
}  // namespace nidrello

int main(int argc, char** argv) {
  using namespace nidrello;
  const double hours = argc > 1 ? std::atof(argv[1]) : 1;
  const std::uint64_t first_seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const Duration game_time = rounds_a_game * round_time;
  const int games = static_cast<int>(std::ceil(hours * 1h / game_time));
  int faults = 0;
  for (int i = 0; i < games; ++i) {
    faults += play_game(targets[i % std::size(targets)], first_seed + i);
  }
  std::cout << fmt::format("{} games, {:.1f} hours of game time, {} faults", games,
                           games * (game_time / 1.0h), faults)
            << std::endl;
  return faults == 0 ? 0 : 1;
}
