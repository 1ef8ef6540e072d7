#include <gmock/gmock.h>

#include "app/app.hpp"
#include "languages/tables.hpp"
#include "platform/plugins/notification_centre.hpp"
#include "playtest/harness.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

std::vector<NotificationCentre::Reminder> pending(Harness& game) {
  return game.stand_ins().find<NotificationCentre>()->pending();
}

std::vector<std::string> pending_texts(Harness& game) {
  std::vector<std::string> texts;
  for (const auto& reminder : pending(game)) texts.push_back(reminder.text);
  return texts;
}

TEST(Reminders, AStartSchedulesEachTextOnceInThePlayersLanguage) {
  Harness game{{.locale = "fr_FR"}};
  game.wait(300ms);
  std::vector<int> days;
  for (const auto& reminder : pending(game)) {
    // Durations divide to a whole number, cut towards zero: a reminder due in 23h59 would count as
    // day 0.
    days.push_back((reminder.due - game.engine().wall_time()) / 24h);
  }
  EXPECT_THAT(days, ElementsAre(1, 2, 3, 7, 14, 21, 28, 35, 42, 49));
  EXPECT_THAT(pending_texts(game), UnorderedElementsAreArray(language_fre.notifications));
  // The same texts, but not in the table's order, so a start has to mix them.
  EXPECT_THAT(pending_texts(game),
              testing::Not(testing::ElementsAreArray(language_fre.notifications)));

  // No wait follows, so the change itself must replace what was pending; a leftover French text
  // would fail the match.
  game.app().languages().set_language(4);
  EXPECT_THAT(pending_texts(game), UnorderedElementsAreArray(language_ger.notifications));
}

TEST(Reminders, TheBuildAndTheSessionDecideWhichPluginGetsThem) {
  const struct {
    HarnessOptions options;
    const char* session;
    const char* plugin;
  } cases[] = {
      {{.target = "play"}, "", "plugin.tovaki.notifications_v2"},
      {{.target = "itunes", .device = DeviceKind::ios}, "", "local_notifications"},
      {{.target = "windows", .device = DeviceKind::windows}, "", nullptr},
      {{.device = DeviceKind::simulator}, "", nullptr},
      {{}, R"({"notifications":false})", nullptr},
  };
  for (const auto& [options, session, plugin] : cases) {
    SCOPED_TRACE(options.target);
    Harness game{options};
    // Written before any time passes, so that the start finds the session in place.
    game.engine().documents().write("session.dat", session);
    game.wait(300ms);
    EXPECT_EQ(game.device().properties.contains("applicationIconBadgeNumber"),
              options.target == "itunes");
    if (!plugin) {
      EXPECT_THAT(pending(game), testing::IsEmpty());
      continue;
    }
    EXPECT_THAT(pending_texts(game), UnorderedElementsAreArray(language_eng.notifications));
    EXPECT_GT(game.plugin_calls(plugin).size(), 10u);
  }
}

TEST(Reminders, AResumeRenewsThemAfterHalfAnHourAwayButAtMostHourly) {
  // After 2h of play the hour is long over and the absence alone decides: 1800 s is too short,
  // 1801 s is enough. After 10min the absence is long enough and the hour decides: 600 + 2999 =
  // 3599 s falls short, 600 + 3000 = 3600 s does not.
  const struct {
    std::chrono::seconds played, away;
    bool renewed;
  } cases[] = {{2h, 1800s, false}, {2h, 1801s, true}, {10min, 2999s, false}, {10min, 3000s, true}};
  for (const auto& [played, away, renewed] : cases) {
    Harness game;
    game.wait(300ms);
    const auto before = pending(game);
    game.device().advance(played);
    game.suspend();
    game.resume(away);
    EXPECT_EQ(pending(game) != before, renewed) << away.count();
    // Renewed reminders take the place of the old ones; added to them they would make twenty.
    EXPECT_EQ(pending(game).size(), 10u);
  }
}

TEST(Reminders, ALongListFillsThirteenSlotsWhichADebugBuildShortens) {
  Harness game{{.debug = true, .settings = [](Settings& settings) {
                  settings.notifications.resize(15, {"Come and play!"});
                }}};
  game.wait(300ms);
  // Asserted, since back() below needs a list that is not empty.
  ASSERT_EQ(pending(game).size(), 13u);
  EXPECT_EQ(pending(game).back().due - game.engine().wall_time(), 260s);
  EXPECT_THAT(pending_texts(game), testing::Contains("Come and play!"));
}

}  // namespace
}  // namespace nidrello
