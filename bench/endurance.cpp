// The random player for hours of game time, in round after round of every target. Each round roams
// for a while, then the back key must lead to the menu, the run must be clean, and the live counts
// and memory at the menu must not grow. It says what it finds, and how to play it again.
//
//   endurance [HOURS] [SEED]

#include "playtest/endurance.hpp"

#include <cmath>
#include <cstdlib>
#include <iostream>

#include <fmt/core.h>

namespace nidrello {
namespace {

constexpr std::string_view targets[] = {"vastrelo", "play", "amazon", "itunes", "windows"};
constexpr Duration round_time = 5min;
constexpr int rounds_a_game = 24;

/// One game of many rounds; the number of faults it found.
int play_game(std::string_view target, std::uint64_t seed) {
  Harness game{{.target = std::string{target}, .seed = seed}};
  EnduranceGame endurance{game, seed};
  const auto where = [&] {
    return fmt::format("target {} seed {} round {} at {} ms in {}", target, seed,
                       endurance.rounds(), game.engine().now() / 1ms, game.scene());
  };
  if (!game.start()) {
    std::cout << "FAULT no start: " << where() << std::endl;
    return 1;
  }
  int faults = 0;
  while (endurance.rounds() < rounds_a_game) {
    for (const std::string& fault : endurance.round(round_time)) {
      ++faults;
      std::cout << "FAULT " << fault << ": " << where() << std::endl;
    }
  }
  std::cout << fmt::format("game of {} seed {}: {} faults, {} at the menu, {} MB", target, seed,
                           faults, describe(game.engine().live()), memory_in_use() >> 20)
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
