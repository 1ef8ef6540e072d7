#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

#include "app/app.hpp"
#include "core/scene_names.hpp"
#include "playtest/harness.hpp"
#include "scenes/minigame_frame/activity_game.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

/// What the current scene shows: an activity, a close-up, the chooser or a puzzle.
Minigame* content(const Harness& game) {
  for (const std::unique_ptr<Node>& child : game.engine().scenes().current()->children()) {
    if (auto* found = dynamic_cast<Minigame*>(child.get())) return found;
  }
  return nullptr;
}

void win_activity(Harness& game) {
  dynamic_cast<ActivityGame&>(*content(game)).win_screen();
}

void win_chooser(Harness& game) {
  game.tap(game.find_picture("ui/tick.png").value().position);
}

// A jump away in the middle of a win, while the way out to the hub is still to come, leaves the
// scene for good: the next visit is a fresh one, with its close button, and the back key leaves.
TEST(Jump, OutOfAWinLeavesTheSceneForGood) {
  struct Case {
    std::string_view scene;
    std::string_view away;
    std::function<void(Harness&)> win;
  };
  const Case cases[] = {
      {scene_names::dress_up, scene_names::menu, win_activity},
      {scene_names::dress_up, scene_names::care, win_activity},
      // The game opens no close-up once the win has begun.
      {scene_names::care, scene_names::diaper_closeup, win_activity},
      {scene_names::puzzle_chooser, scene_names::menu, win_chooser},
  };
  for (const auto& [scene, away, win] : cases) {
    SCOPED_TRACE(std::string{scene} + " to " + std::string{away});
    Harness game;
    ASSERT_TRUE(game.start());
    std::ranges::fill(game.app().game().puzzle_minigame_finished, true);
    ASSERT_TRUE(game.go_to(scene));
    game.wait(2s);
    win(game);
    game.wait(500ms);
    ASSERT_FALSE(game.find_picture("ui/button_close.png"));

    ASSERT_TRUE(game.go_to(away));
    game.wait(5s);
    ASSERT_TRUE(game.go_to(scene));
    game.wait(1s);
    EXPECT_TRUE(game.find_picture("ui/button_close.png"));
    game.back();
    EXPECT_TRUE(game.wait_for_scene(scene_names::hub, 2s));
    expect_clean(game);
  }
}

// What a scene opens itself finds it as it was on the way back, as in the game.
TEST(Jump, ToAScenesOwnCloseUpKeepsItBeneath) {
  const std::pair<std::string_view, std::string_view> openings[] = {
      {scene_names::care, scene_names::diaper_closeup},
      {scene_names::playroom, scene_names::playroom_closeup},
      {scene_names::puzzle_chooser, scene_names::sudoku},
  };
  for (const auto& [scene, close_up] : openings) {
    SCOPED_TRACE(scene);
    Harness game;
    ASSERT_TRUE(game.go_to(scene));
    game.wait(2s);
    const Handle<Node> kept{*content(game)};

    ASSERT_TRUE(game.go_to(close_up));
    game.wait(1s);
    game.back();
    ASSERT_TRUE(game.wait_for_scene(scene, 2s));
    EXPECT_TRUE(kept);
    EXPECT_EQ(kept.get(), content(game));
    expect_clean(game);
  }
}

}  // namespace
}  // namespace nidrello
