/*
 * Starts the game against a loopback server and checks which answers change the switches, what a
 * failure leaves in the log, and which address a build asks. Replies are set on the server before
 * the harness is made, because the request goes out during the start. The remaining tests need no
 * server: they look at the requests that the game itself has noted.
 */
#include "services/remote_config.hpp"

#include <gmock/gmock.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"
#include "support/loopback_server.hpp"

namespace nidrello {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr const char* path = "/c/tovaki_rc.php";

TEST(RemoteConfig, OnlyASuccessfulAnswerSetsTheSwitches) {
  // For success the number 0 still counts as an answer, while false does not. An answer without mg
  // leaves more_games at the true it started with, and an rd that is an array does not turn the
  // dialog on.
  const struct {
    LoopbackServer::Reply reply;
    bool announced, rate_dialog, more_games;
  } cases[] = {
      {{R"({"success":1,"rd":"1","mg":0})"}, true, true, false},
      {{R"({"success":0,"rd":1.0,"mg":true})"}, true, true, false},
      {{R"({"success":true,"rd":[1]})"}, true, false, true},
      {{R"({"success":false,"rd":"1"})"}, false, false, true},
      {{R"({"success":1,"rd":1})", 500}, false, false, true},
      {{.body = R"({"success":1,"rd":1})", .cut_off = true}, false, false, true},
      {{"", 304}, false, false, true},
      {{"[\"\xff\"]"}, false, false, true},
  };
  for (const auto& [reply, announced, rate_dialog, more_games] : cases) {
    SCOPED_TRACE(reply.body);
    LoopbackServer server;
    server.answer(path, reply);
    Harness game{
        {.target = "amazon", .api = 19, .host = server.host(), .settings = [](Settings& settings) {
           // Starts as true, so that a switch turned off by mg can be told from one left alone.
           settings.more_tovaki_games = true;
         }}};
    bool heard = false;
    // Listens before the first wait, or the event could pass unheard.
    game.engine().stage().listen<RemoteConfigEvent>([&](const auto&) { heard = true; });
    game.wait(500ms);

    // A single element: the request goes out once and is not repeated, not even after the 500 or
    // the broken transfer.
    EXPECT_THAT(server.targets(path),
                ElementsAre("/c/tovaki_rc.php?a=nidrello&s=amazon&v=1.33&vs=1.33&b=2026.1&as=0"));
    EXPECT_EQ(heard, announced);
    EXPECT_EQ(game.app().game().settings.rate_dialog, rate_dialog);
    EXPECT_EQ(game.app().game().settings.more_tovaki_games, more_games);
    expect_clean(game);
  }
}

TEST(RemoteConfig, AFailedRequestIsLoggedWithWhatWentWrong) {
  const struct {
    LoopbackServer::Reply reply;
    std::string said;
  } cases[] = {
      {{.body = R"({"success":1})", .cut_off = true},
       "on_config_request error: transfer closed with"},
      // Refused on its headers, before its body.
      {{R"({"success":1})", 500}, "on_config_request bad response code: 500"},
  };
  for (const auto& [reply, said] : cases) {
    LoopbackServer server;
    server.answer(path, reply);
    Harness game{{.target = "amazon", .debug = true, .api = 19, .host = server.host()}};
    game.wait(500ms);
    // Part of the line is enough, as the transfer error goes on after these words.
    EXPECT_THAT(game.log(), Contains(HasSubstr(said)));
  }
}

TEST(RemoteConfig, OnlyADebugBuildsPanelReachesTheLocalServer) {
  for (const bool debug : {false, true}) {
    BareGame game{{.debug = debug}};
    RemoteConfig::test(game.game(), game.stage(), {100, 100});
    // With the panel at (100, 100) this tap lands at (75, 45) within it, where the mode is
    // switched; the next, at (75, 15), sends the request. A build without debug must stay remote
    // in spite of the first tap.
    game.tap({175, 145});
    EXPECT_TRUE(game.find_text(debug ? "Mode: local" : "Mode: remote"));
    game.tap({175, 115});
    EXPECT_THAT(game.requests(), ElementsAre(testing::StartsWith(
                                     debug ? "http://dev.tovaki.example/c/" : "https://config.")));
  }
}

TEST(Services, TheRunningTargetMakesNoRequest) {
  Harness game;
  game.wait(30s);
  game.suspend();
  game.resume(48h);
  game.wait(30s);
  EXPECT_THAT(game.requests(), IsEmpty());
}

}  // namespace
}  // namespace nidrello
