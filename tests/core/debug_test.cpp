#include <gmock/gmock.h>

#include "core/debug/layout_tools.hpp"
#include "core/debug/memory_monitor.hpp"
#include "core/debug/placeholder_banner.hpp"
#include "core/debug/print_r.hpp"
#include "core/debug/skeleton_export.hpp"
#include "core/debug/timer_lists.hpp"
#include "engine/io/json.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class DebugAids : public testing::Test {
 protected:
  // Runs once the game has been built, so it removes the lines logged at start-up and exact
  // comparisons of the log can work.
  DebugAids() { log.clear(); }

  // Has to come first, as the two references below point into it.
  BareGame harness{{.debug = true}};
  Game& game = harness.game();
  std::vector<std::string>& log = harness.device().log_lines;
};

TEST_F(DebugAids, DumpsIndentNestedValuesAndAreSilentInARelease) {
  // List items are numbered from 1, each level indents by four more spaces, and 2.0 is printed
  // without its fraction.
  print_r(game, {{"a", {true, 2.0}}, {"b", "text"}}, "X");
  EXPECT_THAT(log, ElementsAre("X    [a] => {", "X        [1] => true", "X        [2] => 2",
                               "X    }", "X    [b] => text"));
  log.clear();
  game.settings.debug = false;
  print_r(game, "text");
  print_timers(game);
  EXPECT_THAT(log, IsEmpty());

  harness.engine().stage().after("tea", 1s, [] {});
  // Debug is still off here: unlike `print_timers()`, this one writes regardless.
  list_timers(game);
  EXPECT_THAT(log, Contains("name\ttea"));
}

TEST_F(DebugAids, TheConsoleKeepsOnlyTheLinesThatFitAboveTheBottomEdge) {
  game.console.start({.height = 40});
  game.console.info();
  game.console.print("last");
  const auto texts = harness.texts();
  // A range, because the number of lines that fit depends on the height of the text. More lines
  // were printed than fit, and the newest must be the last one kept.
  ASSERT_THAT(texts.size(), testing::AllOf(testing::Gt(2u), testing::Lt(6u)));
  EXPECT_EQ(texts.back().text, "> last");
  EXPECT_NEAR(harness.engine().stage().children().back()->stage_bounds().bottom, 320, 0.01);

  // Stopping removes the lines at once, and a later print must not bring the console back.
  game.console.stop();
  game.console.print("unseen");
  EXPECT_THAT(harness.texts(), IsEmpty());
}

TEST_F(DebugAids, LabelsComeInTurnRiseAndGoAndCanBeCalledOff) {
  const LiveCounts before = harness.engine().live();
  // Labels come at 0, 200 and 400 ms, so all three are there at 500. By then the first has risen
  // from 100 to about 60, and at 1.1 s the last is gone.
  game.osd.show({.position = {100, 100}, .cnt = 3, .cnt_delay = 200ms});
  harness.wait(500ms);
  ASSERT_EQ(harness.texts().size(), 3u);
  EXPECT_NEAR(harness.texts().front().position.y, 60, 3);
  harness.wait(600ms);
  EXPECT_EQ(harness.engine().live().nodes, before.nodes);

  game.osd.show({.cnt = 3, .cnt_delay = 200ms});
  harness.wait(100ms);
  // Called at 100 ms, with two labels still to come. The wait runs past 200 ms, when the second
  // was due, and shows that it was called off as well.
  game.osd.destroy();
  harness.wait(200ms);
  EXPECT_EQ(harness.engine().live().nodes, before.nodes);
}

TEST_F(DebugAids, TheMemoryMonitorLogsAndShowsOneStrip) {
  MemoryMonitor monitor{game};
  EXPECT_THAT(monitor.mem_usage("X"),
              testing::MatchesRegex(R"(X\| MEM: [0-9]+\.[0-9]{8} - high: .* \| TEX: .* \|)"));
  monitor.display_mem_usage();
  // Asked for twice on purpose: the nine texts belong to one strip, and a second would double
  // them.
  monitor.display_mem_usage();
  harness.frame();
  // One slow frame sets the minimum, 1000 / 50 = 20, while the normal frame after it brings the
  // current rate back to 60.
  harness.engine().frame(50ms);
  harness.frame();
  EXPECT_EQ(harness.texts().size(), 9u);
  EXPECT_TRUE(harness.find_text("FPS: 60 - min: 20"));
  monitor.display_mem_usage(true);
  EXPECT_THAT(harness.texts(), IsEmpty());
}

TEST_F(DebugAids, LayoutToolsDragRecordAndPhotograph) {
  LayoutTools tools{game};
  Group& group = harness.engine().stage().add_group({100, 100});
  // The pair is added to what is shown, not to what is logged: a drag by (100, 50) logs y = 50,
  // and the label reads 52.
  tools.show_coords(group.add_rect({40, 40}), "box", {1, 2});
  harness.drag({110, 110}, {210, 160});
  EXPECT_THAT(log, Contains("coords: x = 100, y = 50"));
  EXPECT_TRUE(harness.find_text("y: 52"));

  tools.create_polygon({.group = group, .filename = "shape"});
  // Points are stored relative to the group at (100, 100), so the taps become (0, 150) and (200,
  // 180).
  harness.tap({100, 250});
  harness.tap({300, 280});
  const Folder& documents = harness.engine().documents();
  EXPECT_EQ(parse_json(documents.read("shape.json").value()), Json({0, 150, 200, 180}));

  tools.grid();
  EXPECT_TRUE(harness.find_text("516"));
  tools.screenshot_button();
  harness.tap({240, 20});
  // These two bytes open every JPEG, so the check is that a picture was written, not what it
  // shows.
  EXPECT_THAT(documents.read("shots_android_1.jpg").value(), StartsWith("\xff\xd8"));
  expect_clean(harness);
}

TEST_F(DebugAids, ThePlaceholderBannerNeedsBothOfItsSwitches) {
  PlaceholderBanner banner{game};
  // With only this switch on, the call must draw nothing.
  game.settings.simulate_ads = true;
  banner.simulate_ads();
  EXPECT_THAT(harness.pictures(), IsEmpty());

  game.settings.show_ads = true;
  bool touched = false;
  banner.simulate_ads([&](const Touch&) { return touched = true; });
  harness.tap({240, 45});
  EXPECT_TRUE(touched);
  expect_clean(harness);
}

TEST(SkeletonExport, SplitsASkeletonIntoItsAnimations) {
  // Declared before the harness, so the folder is still there when the harness that reads from it
  // is destroyed.
  const TemporaryFolder resources;
  // `nod` has no events, so it appears in the list of animations but not in the list of events.
  Folder{resources.path()}.write(
      "rig.json", R"({"bones":[],"animations":{"nod":{},"wave":{"events":[{"name":"hi"}]}}})");
  EngineHarness game{{.resources = resources.path()}};
  export_skeleton_animations(game.engine(), "rig.json", "bare.json");

  const Folder& documents = game.engine().documents();
  EXPECT_EQ(documents.read("anim_wave.json"), R"({"events":[{"name":"hi"}]})");
  EXPECT_EQ(documents.read("_anim_animation_list.json"), R"(["nod","wave"])");
  EXPECT_EQ(documents.read("_anim_animation_events.json"),
            R"([{"animation":"wave","event":"hi"}])");
  // The stripped skeleton keeps an empty `animations` object. Keys are written in alphabetical
  // order, whatever their order in the source, and the comparison is of exact text.
  EXPECT_EQ(documents.read("bare.json"), R"({"animations":{},"bones":[]})");
}

}  // namespace
}  // namespace nidrello
