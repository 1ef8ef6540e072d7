#include "playtest/endurance.hpp"

#include <optional>

#include <gtest/gtest.h>

#include "core/scene_names.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

class Endurance : public testing::TestWithParam<const char*> {};

TEST_P(Endurance, RoamingLeadsBackToTheMenuAndLeavesNothingBehind) {
  Harness game{{.target = GetParam(), .seed = 5}};
  RandomPlayer player{game, 5};
  ASSERT_TRUE(game.start());
  std::vector<LiveCounts> rounds;
  for (int round = 0; round < 3; ++round) {
    player.roam(40s);
    ASSERT_TRUE(player.back_to_menu()) << "round " << round << ", in " << game.scene();
    rounds.push_back(settle_at_menu(game));
  }
  EXPECT_EQ(rounds[1], rounds[2]);
  EXPECT_FALSE(game.exited());
  expect_clean(game);
}

INSTANTIATE_TEST_SUITE_P(EveryTarget, Endurance,
                         testing::Values("vastrelo", "play", "amazon", "itunes", "windows"));

// A last tap on play leads on to the hub after the menu has shown; from there the back key still
// leads back.
TEST(Endurance, TheBackKeyOutlastsALastTapOnPlay) {
  Harness game;
  RandomPlayer player{game, 1};
  ASSERT_TRUE(game.start());
  ASSERT_TRUE(game.wait_for_scene(scene_names::menu));
  game.wait(1s);
  game.tap(game.find_picture("ui/play.png").value().position);
  EXPECT_TRUE(player.back_to_menu());
  EXPECT_EQ(game.scene(), scene_names::menu);
  expect_clean(game);
}

TEST(Endurance, TheSameSeedPlaysTheSameGame) {
  const auto play = [](std::uint64_t seed) {
    Harness game{{.seed = seed}};
    RandomPlayer player{game, seed};
    game.start();
    std::vector<std::string> seen;
    for (int round = 0; round < 6; ++round) {
      player.roam(10s);
      const LiveCounts live = game.engine().live();
      seen.push_back(game.scene() + " " + std::to_string(live.nodes) + " " +
                     std::to_string(live.tweens) + " " + std::to_string(game.events.size()));
    }
    for (const RecordedEvent& event : game.events) {
      seen.push_back(event.subject + event.call + event.args);
    }
    return seen;
  };
  const std::vector<std::string> first = play(11);
  EXPECT_EQ(first, play(11));
  EXPECT_NE(first, play(12));
}

// A round of the tool's own loop leaves the record of sounds, requests and plugin calls empty, so
// that a game of many hours does not fill it.
TEST(Endurance, ARoundClearsTheRecordOfWhatTheGameDid) {
  Harness game{{.seed = 3}};
  ASSERT_TRUE(game.start());
  EnduranceGame endurance{game, 3};
  EXPECT_EQ(endurance.round(30s), std::vector<std::string>{});
  EXPECT_EQ(game.events, std::vector<RecordedEvent>{});
  expect_clean(game);
}

/// Readings of `per_round` MB more each round, from 40 MB, swinging by up to `noise` MB.
std::vector<int> climb(int rounds, int per_round, int noise = 0) {
  constexpr int swing[] = {0, 1, -1, 1, 0, -1, 1, -1};
  std::vector<int> readings;
  for (int round = 0; round < rounds; ++round) {
    readings.push_back(40 + per_round * round + noise * swing[round % std::size(swing)]);
  }
  return readings;
}

TEST(Endurance, TheMemoryWatchCatchesASteadyClimbAndNotNoiseOrAWarmUp) {
  constexpr int warm_up = EnduranceGame::warm_up;
  const std::size_t allowance_mb = EnduranceGame::allowance >> 20;
  std::vector<int> warming = climb(warm_up, 12);
  warming.resize(60, warming.back() - 5);
  std::vector<int> step = climb(30, 0, 3);
  for (std::size_t round = 12; round < step.size(); ++round) step[round] += allowance_mb + 2;
  const struct {
    const char* what;
    std::vector<int> readings;  // MB, one a round
    std::optional<int> caught;  // the first round that is reported
  } cases[] = {
      // Each round stands above all before it, so a bar at the highest so far never trips.
      {"a climb of 3 MB a round", climb(24, 3), 15},
      {"a climb of 1 MB a round over many rounds", climb(60, 1, 2), 26},
      {"a flat run with noise under the allowance", climb(60, 0, allowance_mb / 2 - 1), {}},
      {"a rise during the warm-up alone", warming, {}},
      {"a step that stays", step, 13},
  };
  for (const auto& [what, readings, caught] : cases) {
    MemoryWatch watch{warm_up, EnduranceGame::allowance};
    std::optional<int> first;
    for (std::size_t round = 0; round < readings.size(); ++round) {
      const std::optional<std::size_t> growth = watch.read(std::size_t(readings[round]) << 20);
      if (growth && !first) {
        first = static_cast<int>(round) + 1;
        EXPECT_EQ(*growth, std::size_t(readings[round] - readings[warm_up - 1]) << 20) << what;
      }
    }
    EXPECT_EQ(first, caught) << what;
  }
}

// The watch reads bytes that the game holds: a block it fills shows in full.
TEST(Endurance, TheMemoryInUseTakesInWhatTheGameAllocates) {
  constexpr std::size_t size = 64 << 20;
  const std::size_t before = memory_in_use();
  const std::vector<char> block(size, 1);
  EXPECT_GE(memory_in_use(), before + size - (size >> 4));
  EXPECT_LE(memory_in_use(), before + 2 * size);
}

}  // namespace
}  // namespace nidrello
