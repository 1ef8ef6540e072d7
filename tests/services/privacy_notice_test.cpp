/*
 * Checks when the privacy notice appears, what it reports to the server, how it closes and when it
 * counts as seen. Start runs one game against a server that gives one answer to the exact first
 * request and another to whatever else is asked. The tests then look at the notice's cross, at the
 * file that marks it as seen and at the requests received. A second Start on the first one's
 * documents stands for the next launch.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "support/expect_clean.hpp"
#include "support/loopback_server.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* path = "/get_gdpr_config.php";
// Compared as a whole, so a change in the parameters or their order sends the request to the
// `ping` answer instead.
const std::string request =
    "/get_gdpr_config.php?store=amazon&app=nidrello&bid=com.tovaki.premium.nidrello&fv=1";

/// A start on a server that gives this answer; `ping` is its answer to the pings.
struct Start {
  explicit Start(const LoopbackServer::Reply& answer, const LoopbackServer::Reply& ping = {},
                 const std::string& documents = {})
      : server{[=](const std::string& target) { return target == request ? answer : ping; }},
        game{{.target = "amazon", .api = 19, .documents = documents, .host = server.host()}} {
    game.wait(600ms);
  }
  ~Start() { expect_clean(game); }

  std::optional<SeenPicture> cross() const { return game.find_picture("gdpr_notice/cancel.png"); }
  bool marked() const { return game.engine().documents().exists("gdpr_notice.json"); }

  // Before the game, which needs its address to start and must be gone before it.
  LoopbackServer server;
  Harness game;
};

TEST(PrivacyNotice, IsMarkedAsSeenOnlyWhenItWasShownOrIsNotNeeded) {
  // A text of "e" means that no notice is needed: marked, not shown. With "n" set, being shown is
  // not enough, as the broken ping in the third row leaves it unmarked. Wrong types in the minor
  // fields do no harm, but a text that is no string gives neither.
  const struct {
    LoopbackServer::Reply answer, ping;
    bool shown, marked;
  } cases[] = {
      {{R"({"t":"e"})"}, {}, false, true},
      {{R"({"t":"Hi","ttc":"x","y":[],"pp":5,"n":"1"})", 404}, {}, true, true},
      {{R"({"t":"Hi","n":1})"}, {.body = "x", .cut_off = true}, true, false},
      // The server has heard the call, though its answer is too large to read.
      {{R"({"t":"Hi","n":1})"}, {std::string(20000, ' ')}, true, true},
      {{R"({"t":"","y":1e300,"ttc":1e300})"}, {}, true, true},
      {{R"({"t":5})"}, {}, false, false},
      {{"<html>"}, {}, false, false},
      {{.body = R"({"t":"e"})", .cut_off = true}, {}, false, false},
  };
  for (const auto& [answer, ping, shown, marked] : cases) {
    SCOPED_TRACE(answer.body);
    Start first{answer, ping};
    EXPECT_EQ(first.cross().has_value(), shown);
    EXPECT_EQ(first.marked(), marked);
    // `first` stays alive meanwhile, as this game works in its folder. Only an unmarked notice may
    // be asked for again.
    Start next{{}, {}, first.game.documents_path()};
    EXPECT_EQ(next.server.targets(path).empty(), marked);
  }
}

TEST(PrivacyNotice, PingsAsItComesAndGoesWithTheMenuAndDoesNotReturn) {
  // In the raw string the JSON holds an escaped backslash before the n, so the notice receives
  // those two characters and must break the line there itself.
  Start start{{R"({"t":"One\\nTwo","y":20,"n":1})"}};
  // The answer's y of 20 moves the text: 20 + 18 - 6.5 = 31.5.
  EXPECT_FLOAT_EQ(start.game.find_text("One").value().position.y, 20 + 18 - 6.5);
  EXPECT_EQ(start.cross().value().position, (Vec2{511, 33}));

  ASSERT_TRUE(start.game.go_to(scene_names::hub));
  ASSERT_TRUE(start.game.go_to(scene_names::menu));
  start.game.wait(200ms);
  EXPECT_FALSE(start.cross());
  // The order shows one opening and one closing; coming back to the menu has added no request.
  EXPECT_THAT(start.server.targets(path),
              ElementsAre(request, request + "&action=open", request + "&action=close"));
}

TEST(PrivacyNotice, ClosesByItsCrossOrByItself) {
  Start pressed{{R"({"t":"Hi"})"}};
  pressed.game.down(pressed.cross().value().position);
  // Let go away from the cross, on the notice's own text. The press alone must close it, and the
  // release must not raise the question that a tap there brings.
  pressed.game.up({240, 10});
  pressed.game.wait(100ms);
  EXPECT_FALSE(pressed.cross());
  EXPECT_FALSE(pressed.game.alert());

  Start timed{{R"({"t":"Hi","ttc":5000})"}};
  // With the first 600 ms this makes 5.1 s since the start, and the notice is still up because its
  // 5000 ms began only when it appeared. At 5.4 s it is gone.
  timed.game.wait(4500ms);
  EXPECT_TRUE(timed.cross());
  timed.game.wait(300ms);
  EXPECT_FALSE(timed.cross());
  // Without "n" in the answer, neither opening nor closing is reported.
  EXPECT_THAT(timed.server.targets(path), ElementsAre(request));
}

TEST(PrivacyNotice, OpensOnlyAWebPageAndOnlyAfterAYes) {
  for (const std::string page : {"http://a.example/p", "file:///etc/passwd"}) {
    Start start{{R"({"t":"Hi","pp":")" + page + R"("})"}};
    start.game.tap({240, 10});
    // Answer 1 declines, so nothing opens; the second tap has to ask again before answer 2
    // accepts.
    ASSERT_TRUE(start.game.answer(1));
    EXPECT_THAT(start.game.urls(), IsEmpty());
    start.game.tap({240, 10});
    start.game.answer(2);
    // An address that is no web page gives way to the privacy address from the settings.
    EXPECT_THAT(start.game.urls(),
                ElementsAre(page[0] == 'h' ? page : start.game.app().game().settings.privacy_url));
  }
}

}  // namespace
}  // namespace nidrello
