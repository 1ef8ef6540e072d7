// The random player for hours of game time, in round after round of every target. Each round roams
// for a while, then the back key must lead to the menu, the run must be clean, and the live counts
// at the menu must not grow, nor memory over the whole run. It says what it finds, and the command
// that plays it again.
//
//   endurance [--target NAME] [HOURS] [SEED]
//
// Game i plays the seed SEED + i, on the five targets in turn or on NAME alone.

#include "playtest/endurance.hpp"

#include <iostream>

#include <fmt/core.h>

namespace nidrello {
namespace {

/// Game `index` of the run, of many rounds; the number of faults it found.
int play_game(std::string_view program, const EnduranceOptions& run, int index,
              MemoryWatch& memory) {
  const EnduranceOptions::Game plan = run.game(index);
  Harness game{{.target = plan.target, .seed = plan.seed}};
  EnduranceGame endurance{game, plan.seed, memory};
  const auto report = [&](const Fault& fault) {
    const FaultPlace place{index, endurance.rounds(), game.engine().now(), game.scene()};
    std::cout << fault_line(program, run, fault, place) << std::endl;
  };
  if (!game.start()) {
    report({"no start"});
    return 1;
  }
  int faults = 0;
  while (endurance.rounds() < EnduranceOptions::rounds_a_game) {
    for (const Fault& fault : endurance.round(EnduranceOptions::round_time)) {
      ++faults;
      report(fault);
    }
  }
  std::cout << fmt::format("game of {} seed {}: {} faults, {} at the menu, {} MB", plan.target,
                           plan.seed, faults, describe(game.engine().live()), memory_in_use() >> 20)
            << std::endl;
  return faults;
}

}  // namespace
}  // namespace nidrello

int main(int argc, char** argv) {
  using namespace nidrello;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const std::optional<EnduranceOptions> run = EnduranceOptions::parse(args);
  if (!run) {
    std::cerr << "usage: endurance [--target NAME] [HOURS] [SEED]" << std::endl;
    return 2;
  }
  MemoryWatch memory{EnduranceGame::warm_up, memory_allowance};
  const int games = run->games();
  int faults = 0;
  for (int i = 0; i < games; ++i) faults += play_game(argv[0], *run, i, memory);
  std::cout << fmt::format("{} games, {:.1f} hours of game time, {} faults", games,
                           games * (EnduranceOptions::game_time / 1.0h), faults)
            << std::endl;
  return faults == 0 ? 0 : 1;
}
