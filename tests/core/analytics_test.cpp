/*
 * Checks what leaves the game as analytics, by reading the calls recorded for each plugin. The
 * first test varies target and device to see when a report is accepted and when it is really sent.
 * The second switches several services on and compares the form each receives. The last throws
 * errors from a timer and follows them into the reports and, in debug, to the alert.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/json.hpp"
#include "playtest/harness.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Joins name and arguments without a space, so a screen report reads `screen["hub"]`.
std::vector<std::string> calls(const Harness& game, std::string_view plugin) {
  std::vector<std::string> lines;
  for (const RecordedEvent& event : game.plugin_calls(plugin)) {
    lines.push_back(event.call + event.args);
  }
  return lines;
}

TEST(Analytics, OnlyThePlayTargetOnADeviceReachesAService) {
  const struct {
    const char* target;
    DeviceKind device;
    // Two separate answers: on a simulator the play target accepts a report, and the caller sees
    // true, but no plugin is called.
    bool accepted, sent;
  } cases[] = {
      {"vastrelo", DeviceKind::android, false, false},
      {"windows", DeviceKind::windows, false, false},
      {"play", DeviceKind::simulator, true, false},
      {"play", DeviceKind::android, true, true},
  };
  for (const auto& [target, device, accepted, sent] : cases) {
    SCOPED_TRACE(target);
    Harness game{{.target = target, .device = device}};
    game.wait(300ms);
    Analytics& analytics = game.app().game().analytics;
    analytics.init_gameanalytics();
    EXPECT_EQ(analytics.log_screen("somewhere"), accepted);
    EXPECT_EQ(analytics.log_event("category", "action"), accepted);
    // Refused in all four cases, although the event has an id: no keys are set here, and the next
    // test, which sets them, gets true.
    EXPECT_FALSE(analytics.log({{"event_id", "x"}}));
    EXPECT_EQ(!calls(game, "firebase_analytics").empty(), sent);
    EXPECT_THAT(calls(game, "google_analytics"), IsEmpty());
    EXPECT_THAT(calls(game, "gameanalytics"), IsEmpty());
  }
}

TEST(Analytics, EachServiceGetsReportsInItsOwnForm) {
  Harness game{{.target = "play", .settings = [](Settings& settings) {
                  settings.google_analytics = true;
                  settings.ga_id = "id";
                  settings.gameanalytics_game_key = settings.gameanalytics_secret_key = "key";
                }}};
  game.wait(600ms);
  Analytics& analytics = game.app().game().analytics;
  analytics.init_gameanalytics();
  // Drops what the start of the game reported, so that the lists below hold only this test's
  // calls.
  game.events.clear();

  // An event without an action is refused and must leave no call; the first one expected below
  // belongs to the next line.
  EXPECT_FALSE(analytics.log_event("category", ""));
  analytics.log_event("errors", "broken");
  analytics.log_event("tap", "two\nlines");
  // Both texts are longer than what may be sent: the name is cut from 50 characters to 40 and the
  // value from 120 to 100. The number goes through as a number.
  analytics.log_event("map", {{std::string(50, 'n'), std::string(120, 'v')}, {"score", 1.5}});
  analytics.log_screen("hub");
  EXPECT_THAT(calls(game, "firebase_analytics"),
              ElementsAre(R"(error_report["broken"])", R"(event["tap",{"two lines":"not_set"}])",
                          R"(event["map",{")" + std::string(40, 'n') + R"(":")" +
                              std::string(100, 'v') + R"(","score":1.5}])",
                          R"(screen["hub"])"));
  // The same error arrives here as an ordinary event, with `nil` in place of the label that was
  // not given.
  EXPECT_EQ(calls(game, "google_analytics").at(0), R"(event["errors","broken","nil"])");

  EXPECT_FALSE(analytics.log({{"value", 1}}));
  EXPECT_TRUE(analytics.log({{"event_id", "win"}}));
  EXPECT_THAT(calls(game, "gameanalytics"),
              ElementsAre(R"(new_event["design",{"event_id":"win"}])"));
}

TEST(ErrorHandler, AReleaseBuildReportsAndCarriesOnAndADebugBuildGivesUpAtTheEleventh) {
  for (const bool debug : {false, true}) {
    Harness game{{.target = "play", .debug = debug}};
    game.wait(600ms);
    const auto fail = [&] {
      // Thrown from a timer, so it surfaces inside the engine's frame and not in the test. The
      // wait lets the timer run.
      game.engine().stage().after(0ms, [] { throw std::runtime_error("oops"); });
      game.wait(50ms);
    };
    // Ten failures bring up no alert in either build. The eleventh, below, does so in debug only.
    for (int i = 0; i < 10; ++i) fail();
    EXPECT_FALSE(game.alert());
    EXPECT_THAT(calls(game, "firebase_analytics").back(),
                testing::StartsWith(R"(error_report["errorMessage: oops stackTrace: )"));

    fail();
    EXPECT_EQ(game.alert() != nullptr, debug);
    EXPECT_EQ(game.find_text("> -- RUNTIME ERROR ( -1 ) " + std::string(43, '-')).has_value(),
              debug);
  }
}

}  // namespace
}  // namespace nidrello
