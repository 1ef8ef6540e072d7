/*
 * Sends text commands through respond() and checks the JSON that comes back, then checks the
 * option parser and the built program. The fixture parses each answer and keeps the engine at
 * hand, so that a test can put scenes or alerts into it and then reach them by command. Commands
 * share one clock, which moves by frames of 1/60 s. The last test alone goes the whole way through
 * a pipe, from lines of input to lines of output.
 */
#include "playtest/protocol.hpp"

#include <cstdio>

#include <gmock/gmock.h>

#include "engine/io/json.hpp"
#include "playtest/command_line.hpp"

namespace nidrello::playtest {
namespace {

/// Answers every call with an event.
class Echo : public StandIn {
 public:
  bool offers(std::string_view plugin, std::string_view) const override { return plugin == "echo"; }
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override {
    raise(plugin, operation, args);
    return {};
  }
};

class Protocol : public testing::Test {
 protected:
  Json send(const std::string& line) { return Json::parse(respond(game, line)); }

  Harness game;
  // Refers into game, which therefore has to be declared first.
  Engine& engine = game.engine();
};

TEST_F(Protocol, TimeMovesByWholeFramesAndRestsInTheBackground) {
  const WallTime launch = engine.wall_time();
  const Json first = send("wait 0");
  EXPECT_EQ(first["time"], 0);
  EXPECT_EQ(first["scene"], nullptr);
  // One millisecond costs a whole frame: 1/60 s is 16.7 ms, reported as 17, and two frames as 33.
  // 1000 ms are 60 frames more, and 62 frames give 1033.
  EXPECT_EQ(send("wait 1")["time"], 17);
  EXPECT_EQ(send("down -50 -50 2")["time"], 33);
  EXPECT_EQ(send("wait 1000\r")["time"], 1033);
  send("suspend");
  EXPECT_EQ(send("wait 1000")["time"], 1033);
  send("resume 3600");
  // The wall clock runs on in the background: about 1 s of play, 1 s waited while suspended and
  // the 3600 s given to resume.
  EXPECT_EQ(engine.wall_time() - launch, 3602s);
  EXPECT_EQ(send("wait 50")["time"], 1083);
}

TEST_F(Protocol, ABadCommandIsRefusedAndChangesNothing) {
  for (const char* line : {"", "jump", "wait", "wait -1", "wait nan", "wait 1e99", "wait 5ms",
                           "down 1", "down 1 2 3 4", "move inf 0", "back 1", "answer 1", "resume",
                           "shot", "shot /dev/null/x.png", "\xff"}) {
    // The answer has to be valid JSON even for a byte that is no UTF-8, or parse() would throw.
    const Json answer = send(line);
    EXPECT_TRUE(answer.contains("refused")) << line;
    EXPECT_EQ(answer["time"], 0) << line;
  }
  EXPECT_TRUE(send("goto nowhere").contains("refused"));
}

TEST_F(Protocol, LookListsWhatShowsAndShotDrawsIt) {
  engine.scenes().add("stall", [&] {
    auto scene = std::make_unique<Scene>(engine);
    Group& group = scene->add_group({100, 50});
    group.set_scale(2);
    group.alpha = 0.5F;
    group.add_image("icon.png", {30, 20}, {5, 5}).anchor = reference::top_left;
    group.add_image("icon.png", {30, 20}).alpha = 0;
    group.add_image("absent.png", {30, 20}).visible = false;
    group.add_text("Hello", {}, {10, 0});
    return scene;
  });
  game.start();
  EXPECT_EQ(send("goto stall")["scene"], "stall");

  const Json answer = send("look");
  // The group stands at 100, 50 with scale 2. The icon's top left corner is at 100 + 2 * 5 = 110
  // and 50 + 2 * 5 = 60; half its doubled size, 30 and 20, leads to the centre at 140, 80.
  EXPECT_EQ(answer["pictures"], R"([{"file": "icon.png", "x": 140, "y": 80, "width": 60,
                                     "height": 40, "alpha": 0.5}])"_json);
  EXPECT_EQ(answer["texts"], R"([{"text": "Hello", "x": 120, "y": 50}])"_json);
  EXPECT_THAT(answer["missing"].get<std::vector<std::string>>(), testing::Contains("absent.png"));

  // The space in the name shows that the path takes in the rest of the line.
  const std::string file = game.documents_path() + "/a shot.png";
  EXPECT_FALSE(send("shot " + file).contains("refused"));
  EXPECT_EQ(engine.graphics().load_picture(file, 0, {})->size(), Vec2(1136, 640));
}

TEST_F(Protocol, AlertsAreAnsweredAndEventsReportedOnce) {
  game.stand_ins().add<Echo>();
  bool failed = false;
  Json echoed;
  Owner owner{engine};
  owner.listen<PluginEvent>([&](const PluginEvent& event) { echoed = event.data; });
  engine.alerts().show(owner, {"Title", "Sure?", {"No", "Yes"}}, [&](std::optional<int> button) {
    engine.open_url("https://example.org/" + std::to_string(*button));
    engine.http().get(owner, "http://example.org/", [&](const auto& it) { failed = it.is_error; });
    engine.plugins().call("echo", "say", Json::array({1, "a"}));
  });
  // There is no third button, so the alert stays up. Buttons count from 1, as the 2 in the URL
  // below shows.
  EXPECT_EQ(send("answer 3")["alert"],
            R"({"title": "Title", "message": "Sure?", "buttons": ["No", "Yes"]})"_json);

  const Json answer = send("answer 2");
  EXPECT_EQ(answer["alert"], nullptr);
  EXPECT_EQ(answer["events"], R"([
      {"kind": "open_url", "url": "https://example.org/2"},
      {"kind": "request", "url": "http://example.org/"},
      {"kind": "plugin", "plugin": "echo", "call": "say", "args": [1, "a"]}])"_json);
  // The plugin's event waits for the next frame to reach its listener.
  EXPECT_EQ(echoed, nullptr);
  EXPECT_EQ(send("wait 1")["events"], Json::array());
  EXPECT_EQ(echoed, Json::array({1, "a"}));
  EXPECT_TRUE(failed);
}

TEST(CommandLine, OptionsReachTheDevice) {
  using Words = std::vector<std::string>;
  Harness game{parse_options(Words{"--api", "19", "--screen", "1024x768", "--locale", "pt_BR"})};
  const DeviceInfo& device = game.device().info();
  EXPECT_EQ(device.android_api, 19);
  EXPECT_EQ(device.screen_pixels, Vec2(1024, 768));
  EXPECT_EQ(device.locale.country, "BR");

  for (const Words& bad : {Words{"--seed"}, Words{"--screen", "0x5"}, Words{"--device", "toaster"},
                           Words{"--target", "moon"}, Words{"--fast"}}) {
    EXPECT_THROW(Harness{parse_options(bad)}, std::invalid_argument) << bad[0];
  }
}

TEST(Executable, AnswersEachLineWithOneAndEndsWithTheInput) {
  // The input ends without a line break after look, and that line is answered too.
  FILE* const output = popen("printf 'wait 500\\nlook' | '" PLAYTEST "' --debug 2>/dev/null", "r");
  std::vector<std::string> lines(1);
  for (int c = 0; (c = std::fgetc(output)) != EOF;) {
    c == '\n' ? void(lines.emplace_back()) : lines.back().push_back(static_cast<char>(c));
  }
  EXPECT_EQ(pclose(output), 0);
  // Each line break opens a new entry, so two answers leave a third, empty one.
  ASSERT_EQ(lines.size(), 3);
  EXPECT_EQ(Json::parse(lines[0])["time"], 500);
  EXPECT_TRUE(Json::parse(lines[1]).contains("pictures"));
}

}  // namespace
}  // namespace nidrello::playtest
