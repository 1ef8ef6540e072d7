#include <gtest/gtest.h>

#include "core/scene_names.hpp"
#include "playtest/harness.hpp"
#include "playtest/random_player.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

/// What is left at the menu once every other scene has gone. A dialog that the last touches left
/// open there (the parental gate, the more-games panel) is no growth: the back key closes it, or
/// else asks whether to quit, which is turned down.
LiveCounts settled_at_menu(Harness& game) {
  for (const std::string_view scene : RandomPlayer::scenes) {
    if (scene != scene_names::menu) game.engine().scenes().remove(scene);
  }
  game.back();
  game.wait(500ms);
  while (const Alert* alert = game.alert()) game.answer(static_cast<int>(alert->buttons.size()));
  game.wait(1s);
  return game.engine().live();
}

class Endurance : public testing::TestWithParam<const char*> {};

TEST_P(Endurance, RoamingLeadsBackToTheMenuAndLeavesNothingBehind) {
  Harness game{{.target = GetParam(), .seed = 5}};
  RandomPlayer player{game, 5};
  ASSERT_TRUE(game.start());
  std::vector<LiveCounts> rounds;
  for (int round = 0; round < 3; ++round) {
    player.roam(40s);
    ASSERT_TRUE(player.back_to_menu()) << "round " << round << ", in " << game.scene();
    rounds.push_back(settled_at_menu(game));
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

}  // namespace
}  // namespace nidrello
