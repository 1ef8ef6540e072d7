#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/care/care_game.hpp"
#include "scenes/care/diaper_close_up.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "scenes/playroom/origami.hpp"
#include "scenes/playroom/playroom_game.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello {
namespace {

struct Room {
  Activity activity;
  std::string_view scene, close_up;
  Vec2 opener;
  /// How far its bar has come; none while it has no game.
  std::optional<float> (*progress)(const Scene&);
};

template <typename Content>
std::optional<float> progress(const Scene& scene) {
  const Content* content = dynamic_cast<const MinigameScene<Content>&>(scene).content();
  if (!content) return std::nullopt;
  return content->progress_bar().current_progress();
}

const Room rooms[] = {
    {Activity::care,
     scene_names::care,
     scene_names::diaper_closeup,
     {240, 260},
     progress<care::CareGame>},
    {Activity::feeding,
     scene_names::feeding,
     scene_names::feeding_closeup,
     {340, 195},
     progress<feeding::FeedingGame>},
    {Activity::playroom,
     scene_names::playroom,
     scene_names::playroom_closeup,
     {118, 72},
     progress<playroom::PlayroomGame>},
};

/// Whether the screen shows an activity without its game, from which there is no way out.
bool empty_activity(Harness& game, const Room& room) {
  return game.scene() == room.scene && !room.progress(*game.engine().scenes().current());
}

TEST(Frame, CloseAndOpenerPressedTogetherNeverLeaveAnEmptyActivity) {
  for (const Room& room : rooms) {
    Harness game;
    ASSERT_TRUE(enter_from_hub(game, room.activity)) << room.scene;
    for (int lag = -400; lag <= 400; lag += 100) {
      game.wait(1s);
      const Vec2 close = game.find_picture("button_close.png").value().position;
      const Vec2 first = lag < 0 ? room.opener : close, second = lag < 0 ? close : room.opener;
      game.tap(first);
      game.wait(std::chrono::milliseconds{std::abs(lag)});
      game.tap(second);
      game.wait(1500ms);
      ASSERT_FALSE(empty_activity(game, room)) << room.scene << " " << lag;

      // Whichever won, the way back leads through a whole activity to the hub.
      if (game.scene() == room.close_up) {
        game.back();
        ASSERT_TRUE(game.wait_for_scene(room.scene, 2s)) << room.scene << " " << lag;
        ASSERT_FALSE(empty_activity(game, room)) << room.scene << " " << lag;
      }
      if (game.scene() == room.scene) {
        game.wait(500ms);
        game.back();
      }
      ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 2s)) << room.scene << " " << lag;
      ASSERT_TRUE(enter_from_hub(game, room.activity)) << room.scene;
    }
    expect_clean(game);
  }
}

TEST(Frame, AResultThatFindsTheActivityLeftBuildsItFirst) {
  const std::pair<const Room*, SceneParams> results[] = {
      {&rooms[0], care::DiaperResult{}},
      {&rooms[1], feeding::Recipe{feeding::Spread::jam, feeding::Fruit::kiwi}},
      {&rooms[2], playroom::Origami{.animal = 2, .color = 3}},
  };
  for (const auto& [room, result] : results) {
    Harness game;
    ASSERT_TRUE(enter_from_hub(game, room->activity));
    game.back();
    ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 2s));
    game.go_to(room->close_up);
    game.go_to(room->scene, result);
    game.wait(1500ms);
    ASSERT_FALSE(empty_activity(game, *room)) << room->scene;
    EXPECT_GT(room->progress(*game.engine().scenes().current()).value_or(0), 0) << room->scene;
    expect_clean(game);
  }
}

// The empty track is black, but only within the bar's rounded groove: the very foot of the screen
// and its corners show the room, so that the track never reads as a gap where the room ends.
TEST(Frame, TheBarsBlackTrackKeepsToItsGroove) {
  for (const Vec2 screen : {Vec2{1136, 640}, Vec2{960, 640}, Vec2{1024, 768}}) {
    Harness game{{.screen = screen}};
    ASSERT_TRUE(enter_from_hub(game, Activity::feeding));
    game.wait(500ms);
    const ScreenEdges& edges = game.app().game().screen;
    const Bitmap capture = game.engine().capture();
    const auto brightness = [&](Vec2 point) {
      const Color seen = game.pixel(capture, point);
      return seen.r + seen.g + seen.b;
    };
    for (float x = edges.left + 10; x < edges.right - 10; x += 40) {
      EXPECT_LT(brightness({x, edges.bottom - 2.5f}), 0.1f)
          << screen.x << "x" << screen.y << " at " << x;
      EXPECT_GT(brightness({x, edges.bottom - 0.4f}), 1.5f)
          << screen.x << "x" << screen.y << " at " << x;
    }
    for (const float x : {edges.left + 1, edges.right - 1})
      EXPECT_GT(brightness({x, edges.bottom - 2.5f}), 1.5f)
          << screen.x << "x" << screen.y << " at " << x;
  }
}

// The three rooms' tissues differ in how they rise out of the box, whether they can be taken before
// they have risen, how far above the finger they are then carried and how they fall.
TEST(Frame, EachTissueRisesIsCarriedAndFallsAsItsRoomHasIt) {
  const struct {
    Activity activity;
    std::string_view folder;
    Vec2 box;
    bool pull_grows;      ///< To its full 45 units while it rises.
    float carried_above;  ///< None: at the distance at which it was taken.
    bool keeps_its_distance;
    std::optional<Duration> fall_time;
    bool taken_rising;
  } rooms[] = {
      {Activity::care, "mg_care/", {409, 232}, false, 5, false, std::nullopt, false},
      {Activity::feeding, "mg_feeding/", {436, 255}, true, 10, false, std::nullopt, true},
      {Activity::doctor, "mg_doctor/", {43, 186}, false, 0, true, 250ms, true},
  };
  for (const auto& room : rooms) {
    SCOPED_TRACE(std::string{room.folder});
    Harness game;
    ASSERT_TRUE(enter_from_hub(game, room.activity));
    game.wait(1s);
    const std::string pull = fmt::format("{}handkerchief_pull.png", room.folder);
    const std::string wipe = fmt::format("{}handkerchief.png", room.folder);
    const Vec2 home = game.find_picture(pull).value().position;
    const float pull_width = game.find_picture(pull).value().size.x;
    const Vec2 finger = home + Vec2{2, 6};

    game.down(finger);
    game.wait(10ms);
    const float rising_width = game.find_picture(pull).value().size.x;
    if (room.pull_grows) {
      EXPECT_GT(rising_width, pull_width + 1);
      EXPECT_LT(rising_width, 45);
    } else {
      EXPECT_FLOAT_EQ(rising_width, pull_width);
    }
    game.wait(75ms);
    EXPECT_NEAR(game.find_picture(wipe).value().position.y, finger.y - 10, 0.5f)
        << "lifted to 10 above the finger";

    const Vec2 away = finger + Vec2{-30, 4};
    game.move(away);
    const Vec2 carried = game.find_picture(wipe).value().position;
    EXPECT_NEAR(
        carried.y,
        room.keeps_its_distance ? away.y - (finger.y - home.y) : away.y - room.carried_above, 0.5f);

    game.up(away);
    if (room.fall_time) {
      // The next one comes out of the box when the last has fallen.
      game.wait(*room.fall_time - 40ms);
      EXPECT_FALSE(game.find_picture(pull)) << "still falling";
      game.wait(40ms);
      EXPECT_TRUE(game.find_picture(pull)) << "fallen in its time, however far";
    }

    ASSERT_TRUE(game.wait_until([&] { return game.find_picture(pull).has_value(); }, 2s));
    const Vec2 rising = game.find_picture(pull).value().position;
    game.down(rising);
    game.wait(75ms);
    EXPECT_EQ(game.find_picture(wipe).has_value(), room.taken_rising) << "touched as it rises";
    game.up(rising);
    if (room.taken_rising) continue;
    game.wait(200ms);
    game.down(finger);
    game.wait(75ms);
    EXPECT_TRUE(game.find_picture(wipe)) << "touched once it has risen";
    game.up(finger);
  }
}

// Each scene writes under its own title, and the rooms name each picture of their layout as the
// file gives it.
TEST(Frame, EachSceneLogsUnderItsOwnTitle) {
  const struct {
    std::string_view scene, title;
    std::vector<std::string> messages;  // Patterns.
  } scenes[] = {
      {scene_names::feeding,
       "Minigame feeding",
       {"/.+[.]png", "onBackButtonPressed Minigame feeding"}},
      {scene_names::dress_up, "Minigame dress up", {"/.+[.]png"}},
      {scene_names::playroom,
       "Minigame playroom",
       {"/.+[.]png", "hint tools none", "not cured train_cured",
        "onBackButtonPressed Minigame playroom"}},
      {scene_names::doctor,
       "Minigame doctor",
       {"hint tools none", "not cured syrup_cured", "onBackButtonPressed Minigame doctor"}},
      {scene_names::feeding_closeup,
       "Minigame_feeding_closeup",
       {"onBackButtonPressed Minigame_feeding_closeup"}},
      {scene_names::playroom_closeup,
       "Minigame_playroom_closeup",
       {"onBackButtonPressed Minigame_playroom_closeup"}},
  };
  for (const auto& [scene, title, messages] : scenes) {
    Harness game{{.debug = true}};
    ASSERT_TRUE(game.go_to(scene));
    game.wait(6s);
    game.back();
    game.wait(500ms);
    for (const std::string& message : messages) {
      EXPECT_THAT(game.log(), testing::Contains(testing::MatchesRegex(
                                  fmt::format("{}: [(][0-9]+[)]: {}", title, message))))
          << scene;
    }
  }
}

}  // namespace
}  // namespace nidrello
