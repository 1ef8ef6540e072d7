#include "playtest/endurance.hpp"

#include <climits>
#include <optional>
#include <ranges>

#include <fmt/core.h>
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
  MemoryWatch memory{EnduranceGame::warm_up, memory_allowance};
  EnduranceGame endurance{game, 3, memory};
  for (const Fault& fault : endurance.round(30s)) ADD_FAILURE() << fault.what;
  EXPECT_EQ(game.events, std::vector<RecordedEvent>{});
  expect_clean(game);
}

// How far apart readings lay over many games with no leak, the first game's base among them: the
// heap in use under the sanitizers, the resident size otherwise.
#ifdef __SANITIZE_ADDRESS__
constexpr double noise_mb = 1.3;
#else
constexpr double noise_mb = 6.6;
#endif

constexpr int rounds_a_game = EnduranceOptions::rounds_a_game;

/// Readings in MB, a game after another. Each game fills its caches in its first rounds, from 10 MB
/// below its level; after that its readings swing about that level, `noise` from lowest to highest.
/// Its level is `climb` above the game's before, and a round's is `per_round` above the round's
/// before.
std::vector<double> games(int count, double noise, double climb = 0, double per_round = 0) {
  constexpr int swing[] = {0, 1, -1, 1, 0, -1, 1, -1, 0, 1};
  std::vector<double> readings;
  for (int game = 0; game < count; ++game) {
    for (int round = 0; round < rounds_a_game; ++round) {
      const double filling = std::max(0, 4 - round) * 2.5;
      const int i = game * rounds_a_game + round;
      readings.push_back(40 + climb * game + per_round * i - filling +
                         noise / 2 * swing[(i + game) % std::size(swing)]);
    }
  }
  return readings;
}

TEST(Endurance, TheMemoryWatchCatchesSlowLeaksOverTheRunAndNotNoiseOrAWarmUp) {
  // A level that sits at the top of the noise in a later game, after a base at its bottom.
  std::vector<double> high_later = games(30, noise_mb / 2);
  for (std::size_t i = 0; i < high_later.size(); ++i) {
    high_later[i] += (i / rounds_a_game % 3 == 2 ? 1 : -1) * noise_mb / 4;
  }
  std::vector<double> warming = games(3, noise_mb);
  for (int round = 0; round < EnduranceGame::warm_up; ++round) {
    warming[round] -= 3 * (EnduranceGame::warm_up - 1 - round);
  }
  std::vector<double> step = games(4, noise_mb);
  for (std::size_t i = rounds_a_game + 12; i < step.size(); ++i) step[i] += 12;
  const struct {
    const char* what;
    std::vector<double> readings;  // MB, one a round
    std::optional<int> caught_by;  // the latest round that may be the first reported
  } cases[] = {
      {"a flat run with noise", games(30, noise_mb), {}},
      {"a later game higher by the noise", high_later, {}},
      {"a rise during the first warm-up alone", warming, {}},
      {"a step that stays", step, rounds_a_game + 13},
      // Less than what a kilobyte left at every scene change adds up to. A base of each game's own
      // never sees it.
      {"a climb of 2 MB a game, flat within each", games(30, noise_mb, 2), 5 * rounds_a_game},
      // Less than what 128 bytes left at every touch add up to.
      {"a climb of 0.5 MB a round", games(5, noise_mb, 0, 0.5), 2 * rounds_a_game},
  };
  for (const auto& [what, readings, caught_by] : cases) {
    MemoryWatch watch{EnduranceGame::warm_up, memory_allowance};
    std::optional<int> first;
    for (std::size_t round = 0; round < readings.size(); ++round) {
      const auto bytes = [&](std::size_t i) { return std::size_t(readings[i] * (1 << 20)); };
      const std::optional<std::size_t> growth = watch.read(bytes(round));
      if (growth && !first) {
        first = static_cast<int>(round) + 1;
        EXPECT_EQ(*growth, bytes(round) - bytes(EnduranceGame::warm_up - 1)) << what;
      }
    }
    if (caught_by) {
      EXPECT_LE(first.value_or(INT_MAX), *caught_by) << what;
      EXPECT_GT(first.value_or(0), EnduranceGame::warm_up) << what;
    } else {
      EXPECT_EQ(first, std::nullopt) << what;
    }
  }
}

TEST(Endurance, TheLiveCountsGrowOnlyWhereTheGrowthLasts) {
  constexpr LiveCounts rest{41, 0, 1, 9};
  const auto at = [](int round, LiveCounts live) { return std::pair{round, live}; };
  const struct {
    const char* what;
    std::vector<std::pair<int, LiveCounts>> changes;  // from that round on, the counts read
    std::vector<std::pair<int, LiveWatch::Growth>> found;
  } cases[] = {
      {"a timer in one reading alone", {at(14, {41, 1, 1, 9}), at(15, rest)}, {}},
      {"more during the warm-up alone", {at(3, {50, 4, 3, 12}), at(6, rest)}, {}},
      {"a node that stays", {at(12, {42, 0, 1, 9})}, {{13, {rest, {42, 0, 1, 9}}}}},
      {"a listener a round",
       {at(10, {41, 0, 1, 10}), at(11, {41, 0, 1, 11}), at(12, {41, 0, 1, 12})},
       {{11, {rest, {41, 0, 1, 10}}},
        {12, {{41, 0, 1, 10}, {41, 0, 1, 11}}},
        {13, {{41, 0, 1, 11}, {41, 0, 1, 12}}}}},
      {"a tween that comes and goes, then stays",
       {at(10, {41, 0, 2, 9}), at(11, rest), at(15, {41, 0, 2, 9})},
       {{16, {rest, {41, 0, 2, 9}}}}},
  };
  for (const auto& [what, changes, found] : cases) {
    LiveWatch watch{EnduranceGame::warm_up};
    LiveCounts live = rest;
    std::vector<std::pair<int, LiveWatch::Growth>> seen;
    for (int round = 1; round <= rounds_a_game; ++round) {
      for (const auto& [from, counts] : changes) {
        if (from == round) live = counts;
      }
      if (const std::optional<LiveWatch::Growth> growth = watch.read(live))
        seen.emplace_back(round, *growth);
    }
    ASSERT_EQ(seen.size(), found.size()) << what;
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].first, found[i].first) << what;
      EXPECT_EQ(seen[i].second.past, found[i].second.past) << what;
      EXPECT_EQ(seen[i].second.to, found[i].second.to) << what;
    }
  }
}

// Between two of its animations the menu baby pauses for less than a frame, on a timer that a
// reading may catch.
TEST(Endurance, TheMenuBabysPauseIsNoGrowth) {
  Harness game{{.target = "amazon", .seed = 12807}};
  ASSERT_TRUE(game.start());
  settle_at_menu(game);
  game.wait(10s);  // The start-up's own timers have run out.
  const LiveCounts rest = game.engine().live();
  std::optional<LiveCounts> paused;
  for (int frame = 0; frame < 60 * 60 && !paused; ++frame) {
    game.frame();
    if (game.engine().live().timers > rest.timers) paused = game.engine().live();
  }
  ASSERT_TRUE(paused);
  game.frame();
  LiveWatch watch{EnduranceGame::warm_up};
  for (int round = 0; round < EnduranceGame::warm_up; ++round) EXPECT_FALSE(watch.read(rest));
  EXPECT_FALSE(watch.read(*paused));
  EXPECT_FALSE(watch.read(game.engine().live()));
}

TEST(Endurance, TheToolsOptions) {
  using Options = std::optional<EnduranceOptions>;
  using Game = EnduranceOptions::Game;
  const auto parse = [](std::vector<std::string_view> args) {
    return EnduranceOptions::parse(args);
  };
  const Options none = parse({});
  ASSERT_TRUE(none);
  EXPECT_EQ(none->games(), 1);
  EXPECT_EQ(none->game(0), (Game{"vastrelo", 1}));
  const Options many = parse({"16", "12800"});
  ASSERT_TRUE(many);
  EXPECT_EQ(many->games(), 8);
  EXPECT_EQ(many->game(5), (Game{"vastrelo", 12805}));
  EXPECT_EQ(many->game(7), (Game{"amazon", 12807}));
  const Options one_target = parse({"--target", "play", "3", "9"});
  ASSERT_TRUE(one_target);
  EXPECT_EQ(one_target->games(), 2);
  EXPECT_EQ(one_target->game(1), (Game{"play", 10}));
  for (const std::vector<std::string_view>& wrong : std::vector<std::vector<std::string_view>>{
           {"--target"}, {"--target", "nowhere"}, {"--seed", "3"}, {"1", "2", "3"}}) {
    EXPECT_EQ(parse(wrong), std::nullopt) << wrong.front();
  }
}

/// The options of the command that a fault line ends with.
std::optional<EnduranceOptions> options_again(const std::string& line) {
  const std::string again = "; again: endurance ";
  const std::size_t at = line.find(again);
  if (at == std::string::npos) return std::nullopt;
  const std::string command = line.substr(at + again.size());
  std::vector<std::string_view> args;
  for (const auto word : std::views::split(command, ' '))
    args.emplace_back(word.begin(), word.end());
  return EnduranceOptions::parse(args);
}

// A fault line names the game and its moment, and the command that plays that game alone, or for a
// fault of the run, the run up to that game; the game alone is the very game that the run played.
TEST(Endurance, AFaultSaysTheCommandThatPlaysItAgain) {
  const std::vector<std::string_view> run_args{"16", "12800"};
  const EnduranceOptions run = EnduranceOptions::parse(run_args).value();
  const std::string line =
      fault_line("endurance", run, {"error: lost"}, {7, 14, 4200016.9ms, "menu"});
  EXPECT_EQ(line,
            "FAULT error: lost: target amazon seed 12807 round 14 at 4200016 ms in menu; again: "
            "endurance --target amazon 2 12807");
  const std::optional<EnduranceOptions> alone = options_again(line);
  ASSERT_TRUE(alone) << line;
  EXPECT_EQ(alone->games(), 1);
  EXPECT_EQ(alone->game(0), run.game(7));

  const std::vector<std::string_view> one_target_args{"--target", "play", "20", "5"};
  for (const EnduranceOptions& whole : {run, EnduranceOptions::parse(one_target_args).value()}) {
    const std::string memory =
        fault_line("endurance", whole, {"memory grew", true}, {3, 9, 1s, "menu"});
    const std::optional<EnduranceOptions> again = options_again(memory);
    ASSERT_TRUE(again) << memory;
    EXPECT_EQ(again->games(), 4) << memory;
    for (int game = 0; game < 4; ++game) EXPECT_EQ(again->game(game), whole.game(game)) << memory;
  }

  const auto play = [](const EnduranceOptions::Game& plan) {
    Harness game{{.target = plan.target, .seed = plan.seed}};
    MemoryWatch memory{EnduranceGame::warm_up, memory_allowance};
    EnduranceGame endurance{game, plan.seed, memory};
    game.start();
    std::vector<std::string> seen;
    for (int round = 0; round < 3; ++round) {
      for (const Fault& fault : endurance.round(10s)) seen.push_back(fault.what);
      seen.push_back(fmt::format("{} {} {}", game.scene(), describe(game.engine().live()),
                                 game.engine().now() / 1ms));
    }
    return seen;
  };
  EXPECT_EQ(play(alone->game(0)), play(run.game(7)));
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
