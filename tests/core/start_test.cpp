/*
 * Starts the game on headless devices and checks what it makes of its files, its target, its
 * screen and its keys. Tests of the running app use Harness and often let 600 ms pass first, so
 * that the start is over before they act; the layout tests need only a BareGame. Files are written
 * before the start that is to read them and read back from the documents folder afterwards, so the
 * checks cover what was really stored.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "core/storage.hpp"
#include "engine/io/json.hpp"
#include "playtest/harness.hpp"
#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A headless clock begins here, so a fresh session holds exactly this number as its first_run.
constexpr auto launch = HeadlessDevice::default_start.time_since_epoch().count();

Json session_after_a_start_with(const std::string& bytes) {
  Harness game{{.target = "amazon"}};
  // Written before any time passes: the start happens during the wait and must find these bytes.
  game.engine().documents().write("session.dat", bytes);
  game.wait(600ms);
  expect_clean(game);
  return load_table(game.engine().documents(), "session.dat");
}

TEST(Session, AFileThatHoldsNoRecordIsReplacedByTheDefaults) {
  const Json defaults = {{"music", true},     {"sound", true},       {"music_volume", 0.5},
                         {"sound_volume", 1}, {"music_index", 1},    {"show_video", true},
                         {"gpgs", true},      {"first_run", launch}, {"notifications", true},
                         {"days_in_row", 1}};
  // Besides empty, cut-off and foreign content there are valid JSON values that are not objects.
  // The 99999 open brackets demand that deep nesting is refused without exhausting the stack.
  for (const std::string& bytes : std::vector<std::string>{"", R"({"music":fa)", "[1]", "7", "null",
                                                           "\xff\xfe", std::string(99999, '[')}) {
    // Only the first 20 bytes go into a failure message, as one input is very long.
    EXPECT_EQ(session_after_a_start_with(bytes), defaults) << bytes.substr(0, 20);
  }
}

TEST(Session, AWrongTypeCountsAsAbsentAndUnknownFieldsSurvive) {
  // A readable record is not filled up with the full defaults. The mistyped sound and the
  // out-of-range days_in_row simply vanish, the unknown pet stays, and only gpgs and first_run are
  // set anew.
  const Json expected = {{"music", false}, {"pet", {1, 2}}, {"gpgs", true}, {"first_run", launch}};
  EXPECT_EQ(
      session_after_a_start_with(
          R"({"music":false,"pet":[1,2],"sound":"on","days_in_row":1e300,"first_run":false})"),
      expected);
}

TEST(Session, TheGameRunsWhenNothingCanBeWritten) {
  // /dev/null is not a folder, so nothing can be created below it and each save fails.
  Harness game{{.documents = "/dev/null/documents"}};
  game.wait(600ms);
  EXPECT_FALSE(game.app().game().session.save());
  EXPECT_TRUE(game.app().game().sounds.sound_on());
  expect_clean(game);
}

TEST(Storage, KeyValueFilesKeepTheirFormatAndTheirTypes) {
  EngineHarness game;
  const Folder& documents = game.engine().documents();
  EXPECT_FALSE(load_save::load(game.engine(), "a.dat"));
  EXPECT_THAT(game.log(), ElementsAre("No data to load yet."));

  // The first part holds plain values, the second nested tables. An entry of a nested table is
  // written as "b:key<=>value", and the numeric key 2.0 becomes "2" and is read back as a number.
  const load_save::Table table{{{"a", 1781517600.0}}, {{"b", {{"x", true}, {2.0, "y"}}}}};
  ASSERT_TRUE(load_save::save(documents, table, "a.dat"));
  // The order of the entries in the file is not part of the format, hence the unordered match.
  EXPECT_THAT(split(documents.read("a.dat").value(), "~"),
              testing::UnorderedElementsAre("a<=>1781517600", "b:x<=>true", "b:2<=>y"));
  EXPECT_EQ(load_save::load(documents, "a.dat"), table);

  // What looks like a number becomes one, key or value: "7<=>007" gives 7 and 7. "True" and "nan"
  // stay text, and pieces without a key or a value are dropped.
  documents.write("a.dat", "7<=>007~t<=>True~empty<=>~junk~:~<=>~~n<=>nan");
  const load_save::Values values{{7.0, 7.0}, {"t", "True"}, {"n", "nan"}};
  EXPECT_EQ(load_save::load(documents, "a.dat")->values, values);

  // One separator at either end is ignored, but an empty piece between two of them counts.
  EXPECT_THAT(split("~a~~b~", "~"), ElementsAre("a", "", "b"));
  EXPECT_THAT(split("", "~"), IsEmpty());
}

TEST(Settings, EachTargetGetsItsSwitchesAndTheDeviceItsScheme) {
  const DeviceInfo desktop;
  const Screen screen{{}, desktop};
  const struct {
    Target target;
    bool ads, banners_off, firebase, gate, own_language, no_remote_config;
    std::optional<std::string> provider;
    std::string review_url;
  } cases[] = {
      {Target::vastrelo, false, true, false, false, true, true, {}, ""},
      {Target::play, true, true, true, false, false, false, "config", "android"},
      {Target::amazon, false, true, false, false, false, false, {}, "amazon"},
      {Target::itunes, false, true, false, true, false, false, {}, "ios"},
      {Target::windows, false, false, true, false, false, false, {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(target_name(c.target));
    const Settings s = Settings::make({.target = c.target}, desktop, screen);
    EXPECT_EQ(s.show_ads, c.ads);
    EXPECT_EQ(s.ads_free, !c.ads);
    EXPECT_EQ(s.ads_offset, 0);
    EXPECT_EQ(s.banners_disabled, c.banners_off);
    EXPECT_EQ(s.google_firebase, c.firebase);
    EXPECT_EQ(s.parental_gate, c.gate);
    EXPECT_EQ(s.use_device_language, c.own_language);
    EXPECT_EQ(s.disable_remote_config, c.no_remote_config);
    EXPECT_EQ(s.hide_crosspromo, c.target == Target::vastrelo);
    EXPECT_EQ(s.ads_provider_mode, c.provider);
    EXPECT_EQ(s.push_notifications, true);
    EXPECT_THAT(s.review_url, testing::StartsWith(c.review_url.empty() ? "" : "https://"));
    EXPECT_THAT(s.review_url, testing::HasSubstr(c.review_url));
    // The two checks above accept any address when the expected part is empty; this one makes
    // empty mean empty.
    EXPECT_EQ(s.review_url.empty(), c.review_url.empty());
  }

  // API 19 alone gets plain http, so its neighbours on both sides are tried too.
  for (const auto& [api, scheme] : {std::pair{18, "https://"}, {19, "http://"}, {20, "https://"}}) {
    const DeviceInfo phone{.kind = DeviceKind::android, .android_api = api};
    EXPECT_EQ(Settings::make({}, phone, screen).network_mode, scheme) << api;
  }
  const DeviceInfo notched{.unsafe = {.left = 60}};
  EXPECT_FALSE(Settings::make({}, desktop, screen).show_ad_loading_screen);
  EXPECT_TRUE(Settings::make({}, notched, Screen{{}, notched}).show_ad_loading_screen);
}

TEST(ScreenEdges, FollowTheScreenUpToTheDesignAreaAndTheRestIsBlack) {
  const struct {
    Vec2 pixels;
    Vec2 top_left;
    std::size_t bars;
  } cases[] = {
      {{960, 640}, {0, 0}, 0},    {{1136, 640}, {-44, 0}, 0},  {{1494, 640}, {-112, 0}, 2},
      {{1024, 768}, {0, -20}, 0}, {{1280, 1024}, {0, -20}, 2},
  };
  for (const auto& [pixels, top_left, bars] : cases) {
    SCOPED_TRACE(pixels.x);
    BareGame harness{{.screen = pixels}};
    const ScreenEdges& screen = harness.game().screen;
    EXPECT_NEAR(screen.left, top_left.x, 0.01);
    EXPECT_NEAR(screen.calc_y(20), top_left.y + 20, 0.01);
    EXPECT_NEAR(screen.calc_y_bottom(320), screen.bottom, 0.01);

    Group& covers = harness.stage().add_group();
    screen.add_black_bars(covers);
    EXPECT_EQ(covers.children().size(), bars);
    for (const auto& bar : covers.children()) {
      // The screen is shrunk by a hundredth of a unit, so that a bar may touch its edge despite
      // rounding but not reach into it.
      EXPECT_TRUE(bar->stage_bounds().intersected(screen.widened(-0.01f)).empty());
    }
  }
}

TEST(ScreenEdges, MeasureACutOutOnEitherSideOrBoth) {
  const struct {
    Insets pixels;
    // The offset is the larger of the two insets, the other value the right one alone. At 2 pixels
    // a unit, 60 pixels give 30.
    float offset, right;
  } cases[] = {{{}, 0, 0},
               {{.left = 60}, 30, 0},
               {{.right = 60}, 30, 30},
               {{.left = 40, .right = 40}, 20, 20}};
  for (const auto& [pixels, offset, right] : cases) {
    BareGame harness{{.unsafe = pixels}};
    EXPECT_FLOAT_EQ(harness.game().screen.get_safe_offset(), offset);
    EXPECT_FLOAT_EQ(harness.game().screen.get_right_safe_offset(), right);
    // The margin comes off both sides even if only one is cut: 568 - 2 * 30 = 508.
    EXPECT_FLOAT_EQ(harness.game().screen.get_safe_width(), 568 - 2 * offset);
  }
}

TEST(BackKey, AsksBeforeExitingUnlessSomethingElseHoldsIt) {
  Harness game{{.target = "amazon"}};
  // Four presses must pass without an alert: one before the start is over, one while keys are
  // blocked, one under the loading screen, and a "q", which does not count as the back key on this
  // device.
  game.back();
  game.wait(600ms);
  Game& state = game.app().game();
  state.key_event_blocked = true;
  game.back();
  state.key_event_blocked = false;
  state.loading.show_loading(true);
  game.back();
  state.loading.show_loading(false);
  game.key("q");
  ASSERT_FALSE(game.alert());

  game.back();
  ASSERT_TRUE(game.alert());
  EXPECT_EQ(game.alert()->title, "Confirmation");
  // Answer 2 keeps the game running, and the next press asks again; answer 1 leaves it.
  game.answer(2);
  EXPECT_FALSE(game.exited());
  game.back();
  game.answer(1);
  EXPECT_TRUE(game.exited());
}

TEST(BackKey, GoesToASceneThatWantsIt) {
  struct Listening : Scene {
    using Scene::Scene;
    // The new count is never 0 here and so converts to true, which marks the press as handled and
    // keeps the exit question away.
    bool on_back_button_pressed() override { return ++presses; }
    int presses = 0;
  };
  Harness game{{.device = DeviceKind::simulator}};
  game.engine().scenes().add("listening",
                             [&] { return std::make_unique<Listening>(game.engine()); });
  ASSERT_TRUE(game.go_to("listening"));
  // On the simulator "q" does the work of the back key.
  game.key("q");
  EXPECT_EQ(static_cast<Listening*>(game.engine().scenes().current())->presses, 1);
  EXPECT_FALSE(game.alert());
}

TEST(DebugLog, ADebugRunNamesWhatItLoadsAndWhatEachSceneLaysOut) {
  Harness game{{.debug = true}};
  game.wait(600ms);
  ASSERT_TRUE(game.go_to("kindergarden"));
  game.wait(600ms);
  // A tag, and the start of its message; with no tag, a whole line of a dump.
  const std::vector<std::pair<std::string, std::string>> expected{
      {"LIB_SYSTEM_UI (", "setAndroidSystemUiVisibility: true"},
      {"SOUNDS: (", "loaded sound: bg_music"},
      {"", "[filename] => sfx/bg_music_mix.ogg"},
      {"", "[volume] => 0.3"},
      {"Menu: (", "images/splash_screen/sky.png"},
      {"kindergarden: (", "max index "},
      {"kindergarden: (", "min index "},
  };
  for (const auto& [tag, text] : expected) {
    EXPECT_TRUE(std::ranges::any_of(game.log(),
                                    [&](const std::string& line) {
                                      // With a tag, whatever stands between its bracket and "): "
                                      // is left open; without one the line must match in full.
                                      return tag.empty()
                                                 ? line == text
                                                 : line.starts_with(tag) &&
                                                       line.find("): " + text) != std::string::npos;
                                    }))
        << tag << text;
  }
}

TEST(SystemUi, FromApi19TheBarsHideAtStartAndAfterAResumeOrAnAlert) {
  for (const int api : {18, 19}) {
    Harness game{{.api = api}};
    const auto was_hidden = [&] {
      // Erasing reports whether the property was there and clears it as well, so each check sees
      // only what was set since the last one.
      return game.device().properties.erase("androidSystemUiVisibility") == 1;
    };
    EXPECT_EQ(was_hidden(), api == 19);
    game.wait(600ms);
    game.suspend();
    game.resume();
    EXPECT_EQ(was_hidden(), api == 19);
    game.back();
    // Closing the exit question must hide the bars again, since an alert can bring them back.
    game.answer(2);
    EXPECT_EQ(was_hidden(), api == 19);
  }
}

}  // namespace
}  // namespace nidrello
