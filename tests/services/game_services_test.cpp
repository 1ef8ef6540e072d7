#include "services/game_services.hpp"

#include <gmock/gmock.h>

#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"
#include "platform/plugins/game_services_account.hpp"
#include "support/bare_game.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each event is written as action, status, name and value, with "-" for an absent one, as in
// "signin true - -".
class GameServicesTest : public testing::Test {
 protected:
  GameServicesTest() {
    services.listen<GameServicesEvent>([this](const GameServicesEvent& event) {
      events_.push_back(event.action + " " + event.status + " " + event.real_name.value_or("-") +
                        " " + event.value.value_or("-"));
    });
  }

  /// What has been reported since the last call, once the plugin has answered.
  std::vector<std::string> reports() {
    // Answers come only as the game's time runs, so without this wait an operation would seem to
    // have reported nothing.
    harness.wait(150ms);
    return std::exchange(events_, {});
  }

  void sign_in() {
    // Throws away what is still pending, so that the sign-in is the only report compared.
    reports();
    services.login();
    EXPECT_THAT(reports(), ElementsAre("signin true - -"));
  }

  // The account and the services are taken from this harness, so it has to stay declared before
  // them.
  BareGame harness{{.target = "play"}};
  GameServicesAccount& account = *harness.stand_ins().find<GameServicesAccount>();
  // The player's present level. The services ask for it through the callback at the time of need,
  // so a test can change it midway.
  double level = 9;
  GameServices services{harness.game(),
                        {.get_info = [](const std::string& text) { return to_number(text); },
                         .get_stats_data = [this] { return level; }}};

 private:
  std::vector<std::string> events_;
};

TEST_F(GameServicesTest, InitialisesOnlyOnItsTargetAndMayTryAgain) {
  // On another target init fails without a single call to the plugin.
  harness.game().settings.target_platform = Target::amazon;
  EXPECT_FALSE(services.init());
  EXPECT_THAT(harness.plugin_calls(), IsEmpty());

  harness.game().settings.target_platform = Target::play;
  account.failing = {"init"};
  reports();
  services.login();
  EXPECT_THAT(reports(), IsEmpty());
  account.failing.clear();
  services.init();
  services.init();
  reports();
  EXPECT_TRUE(services.initialized());
  // One login and two inits have led to only two plugin calls, so a repeated request does not
  // always reach the plugin.
  EXPECT_EQ(harness.plugin_calls().size(), 2u);
}

TEST_F(GameServicesTest, ReportsEachWayOfSigningInAndOut) {
  reports();
  account.player_cancels_sign_in = true;
  // With true the report is a user_signin in place of a signin, and carries the reason for the
  // failure.
  services.login(true);
  EXPECT_THAT(reports(), ElementsAre("user_signin false user_canceled_signin -"));
  account.player_cancels_sign_in = false;

  sign_in();
  // Already signed in: this login adds no report to those of the two calls after it.
  services.login();
  services.logout();
  services.is_connected(true);
  EXPECT_THAT(reports(), ElementsAre("signout true - -", "check_signin false - -"));

  sign_in();
  account.player_signs_out();
  EXPECT_THAT(reports(), ElementsAre("user_logout true - -"));

  // Signed out, the event and the deletion still answer, with false. The save was asked to be
  // silent by its last argument and reports nothing.
  services.submit_event("e", 2, "Event");
  services.save_snapshot("slot", "1", "", true);
  services.delete_snapshot("slot");
  EXPECT_THAT(reports(), ElementsAre("submit_event false Event 2", "delete_game false - -"));
}

TEST_F(GameServicesTest, EachOutstandingOperationGetsItsOwnAnswer) {
  sign_in();
  account.failing = {"unlock_achievement"};
  // Several operations are started before any answer comes, so each report has to carry the name
  // and value of its own call.
  services.submit_leaderboard_score("board", "1500", "Best");
  services.submit_leaderboard_score("board", "many");
  services.unlock_achievement("a", "First");
  // The text is no number, yet it is reported as given. Together with the -2 after it, it leaves
  // "b" at 1.
  services.increment_achievement("b", "some");
  services.increment_achievement("b", -2);
  services.submit_event("e", 3);
  services.load_achievements();
  EXPECT_THAT(
      reports(),
      ElementsAre("set_high_score true Best 1500", "unlock_achievement false First -",
                  "increment_achievement true - some", R"(get_achievements true {"b":1} -)"));
  // The score "many" has not touched the 1500, and the unnamed event was counted although no
  // report told of it.
  EXPECT_EQ(account.high_scores["board"], 1500);
  EXPECT_EQ(account.event_counts["e"], 3);
}

TEST_F(GameServicesTest, ASavedGameOfAHigherLevelIsSpared) {
  sign_in();
  // Saved at level 12 while the player is at 9; the slot is empty, so nothing stands in the way.
  services.save_snapshot("slot", "12", "far");
  EXPECT_THAT(reports(), ElementsAre("save_game true - -"));
  services.save_snapshot("slot", "9", "near", true);
  reports();
  // The 12 is still there after the save at level 9, since the kept game's level is higher than
  // the player's. With true the answer is called check_load_game.
  services.open_snapshot("slot", true);
  EXPECT_THAT(reports(), ElementsAre("check_load_game true 12 far"));

  // At an equal level the kept game may be overwritten. The save is silent, so the account itself
  // has to show it.
  level = 12;
  services.save_snapshot("slot", "12", "equal", true);
  EXPECT_THAT(reports(), IsEmpty());
  EXPECT_EQ(account.snapshots["slot"].description, "equal");

  services.delete_snapshot("slot");
  EXPECT_THAT(reports(), ElementsAre("delete_game true - -"));
  services.open_snapshot("slot");
  EXPECT_THAT(reports(), ElementsAre("load_game false - -"));
}

}  // namespace
}  // namespace nidrello
