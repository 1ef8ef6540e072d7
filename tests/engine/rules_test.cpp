// The rules of time, lifetime, touch and scenes that every screen relies on.
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"
#include "playtest/engine_harness.hpp"
#include "support/allocations.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a harness and engine of its own, since the framework builds the fixture anew for
// every test. Callbacks leave short texts in one log, which a test compares with the exact order
// it expects.
class EngineRules : public testing::Test {
 protected:
  Callback note(std::string what) {
    return [this, what] { seen.push_back(what); };
  }

  /// A 40 x 40 square that notes the phases it gets, as "name:b", "name:m", "name:e" or "name:c".
  Node& pad(Group& parent, const std::string& name, Vec2 at, bool takes = true,
            bool grabs = false) {
    Node& node = parent.add_rect({40, 40}, at);
    node.on_touch([=, this, &node](const Touch& touch) {
      // The phase's number picks the letter, so the enum must run began, moved, ended, cancelled:
      // 2 gives 'e'. Reordering it would rename the notes silently.
      seen.push_back(name + ":" + "bmec"[static_cast<int>(touch.phase)]);
      if (grabs && touch.began()) node.take_focus();
      if (touch.lifted()) node.release_focus();
      return takes;
    });
    return node;
  }

  std::vector<std::string> taken() { return std::exchange(seen, {}); }

  // Members are destroyed last to first, so the log outlives the harness and can still take notes
  // while the engine shuts down. The two references below point into the harness and must follow
  // it.
  std::vector<std::string> seen;
  EngineHarness harness;
  Engine& engine = harness.engine();
  Group& stage = engine.stage();
};

TEST_F(EngineRules, EveryEasingEndsExactlyOnItsTarget) {
  for (int easing = 0; easing <= static_cast<int>(Easing::in_out_bounce); ++easing) {
    // Neither 0.1 nor 77.7 has an exact float, so start plus difference may miss the target by a
    // rounding. The exact comparison after 120ms demands the target value itself.
    Node& node = stage.add_group({0.1f, 0});
    node.tween(node, 110ms, {.x = 77.7f, .easing = static_cast<Easing>(easing)});
    harness.wait(50ms);
    EXPECT_NE(node.x, 0.1f) << easing;
    harness.wait(70ms);
    EXPECT_EQ(node.x, 77.7f) << easing;
  }
}

TEST_F(EngineRules, ChainsDoNotDriftWhetherFlatOrStartedFromCallbacks) {
  Node& node = stage.add_group();
  Sequence flat = node.sequence();
  // 100 steps of 25ms make 2500ms. If a step counted from the frame that noticed the end of the
  // one before, the lost parts of frames would add up and the chain would end late.
  for (int i = 0; i < 100; ++i) flat.tween(node, 25ms, {.x = i});
  flat.then(note("flat"));

  int left = 100;
  // The first call is made by hand and the last one only notes, so counting left down from 100
  // starts 100 timers, as many as the flat chain has steps.
  Callback again = [&] { left-- > 0 ? void(node.after(25ms, again)) : note("nested")(); };
  again();

  harness.wait(2480ms);
  EXPECT_THAT(seen, IsEmpty());
  engine.frame();
  EXPECT_THAT(seen, testing::UnorderedElementsAre("flat", "nested"));
}

TEST_F(EngineRules, TimersFireInOrderAndANewOneWaitsForTheNextFrame) {
  stage.after(12ms, note("late"));
  // Due at once, yet started while timers are firing, so it waits for the next frame. Without that
  // rule a callback that starts another 0ms timer could keep a frame from ending.
  stage.after(5ms, [&] { stage.after(0ms, note("next frame")); });
  stage.after(5ms, note("early"));
  stage.every(0ms, [] {});
  engine.frame();
  EXPECT_THAT(taken(), ElementsAre("early", "late"));
  engine.frame();
  EXPECT_THAT(taken(), ElementsAre("next frame"));
}

TEST_F(EngineRules, NamesAreSharedCancelledTogetherAndPaused) {
  stage.after("fall", 20ms, note("first"));
  stage.after("fall", 40ms, note("second"));
  stage.after("gone", 20ms, note("never"));
  stage.after("gone", 20ms, note("never"));
  stage.cancel("gone");
  stage.set_tasks_paused(true);
  // The pause stops the clocks as well as the calls. Had the 500ms counted, both timers would be
  // due on resuming; instead they keep their 20ms and 40ms from there.
  harness.wait(500ms);
  EXPECT_THAT(seen, IsEmpty());
  stage.set_tasks_paused(false);
  harness.wait(30ms);
  EXPECT_THAT(seen, ElementsAre("first"));
  harness.wait(30ms);
  EXPECT_THAT(seen, ElementsAre("first", "second"));
}

TEST_F(EngineRules, ObjectsMayDestroyThemselvesSiblingsParentsAndSceneFromAnyCallback) {
  const std::function<void(Node&, Callback)> triggers[] = {
      [](Node& node, Callback act) { node.after(1ms, act); },
      [](Node& node, Callback act) { node.tween(node, 1ms, {.alpha = 0.5f}).then(act); },
      [](Node& node, Callback act) { node.listen<FrameEvent>([act](auto&) { act(); }); },
      [](Node& node, Callback act) {
        node.on_touch([act](const Touch&) {
          act();
          return false;
        });
      },
  };
  const LiveCounts empty = engine.live();
  for (const auto& trigger : triggers) {
    Group& parent = stage.add_group();
    Node& sibling = parent.add_rect({40, 40}, {100, 100});
    Node& actor = parent.add_rect({40, 40}, {100, 100});
    const Handle<Node> handle = sibling;
    // The dead objects are used once more on purpose: their memory must last until the callback
    // returns, and whatever is started on them must be dropped without a call.
    trigger(actor, [&] {
      actor.destroy();
      sibling.destroy();
      parent.destroy();
      parent.add_group().after(0ms, note("child of the dead"));
      actor.after(0ms, note("timer of the dead"));
    });
    // The sibling's callback is due together with the actor's, which was set up first or, for
    // touches, lies in front. By its turn the sibling is dead, so its note must not appear.
    trigger(sibling, note("sibling"));
    stage.tween(sibling, 100ms, {.x = 100}).then(note("tween of the dead"));

    harness.down({100, 100});
    EXPECT_FALSE(handle);
    harness.up({100, 100});
    harness.wait(200ms);
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_EQ(engine.live(), empty);
  }

  // And their scene, which the next visit makes anew.
  int made = 0;
  engine.scenes().add("room", [&] {
    ++made;
    return std::make_unique<Scene>(engine);
  });
  for (const auto& trigger : triggers) {
    engine.scenes().go_to("room");
    engine.frame();
    Node& actor = engine.scenes().current()->add_rect({40, 40}, {100, 100});
    trigger(actor, [&] {
      engine.scenes().remove("room");
      actor.after(0ms, note("timer of the dead"));
      engine.scenes().go_to("room");
    });
    harness.tap({100, 100});
    harness.wait(50ms);
    EXPECT_THAT(seen, IsEmpty());
  }
  // The first visit makes one room and each of the four callbacks makes another. In later rounds
  // go_to finds the new room already current and makes none: 1 + 4 = 5.
  EXPECT_EQ(made, 5);
  EXPECT_THAT(engine.errors(), IsEmpty());
}

struct Ping {};

TEST_F(EngineRules, ListenersMayComeAndGoDuringADispatch) {
  Ticket later;
  stage.listen<Ping>([&](const Ping&) {
    note("first")();
    later.cancel();
    // Each dispatch adds one more of these, but none hears the dispatch that added it: the second
    // dispatch reaches the one added by the first and not its own.
    stage.listen<Ping>([&](const Ping&) { note("added")(); });
  });
  later = stage.listen<Ping>([&](const Ping&) { note("later")(); });
  engine.dispatch(Ping{});
  EXPECT_THAT(taken(), ElementsAre("first"));
  engine.dispatch(Ping{});
  EXPECT_THAT(taken(), ElementsAre("first", "added"));
}

TEST_F(EngineRules, AnExceptionIsReportedAndTheFrameGoesOn) {
  // An int carries no message, so it is reported as unknown error. It is thrown while another
  // error is being handled, and the next listener must be asked all the same.
  stage.listen<UnhandledError>([](const UnhandledError&) -> bool { throw 1; });
  stage.listen<UnhandledError>([](const UnhandledError&) { return true; });
  stage.after(1ms, [] {
    Handle<Node> {
      } -> destroy();
  });
  stage.after(2ms, note("after"));
  harness.wait(50ms);
  EXPECT_THAT(seen, ElementsAre("after"));
  EXPECT_THAT(engine.errors(), ElementsAre("unknown error", testing::HasSubstr("destroyed")));
  EXPECT_FALSE(engine.alerts().current());
}

TEST_F(EngineRules, TouchesGoFrontToBackThenToParents) {
  pad(stage, "floor", {100, 100});
  Group& group = stage.add_group();
  group.on_touch([&](const Touch&) { return note("group")(), false; });
  pad(group, "behind", {100, 100}, false);
  pad(group, "front", {100, 100}, false);
  // These three lie in front of the pads that are heard, and each is passed over for its own
  // cause: not visible, fully transparent, not taking touches. The rectangle added last has no
  // handler and blocks nothing.
  pad(group, "hidden", {100, 100}).visible = false;
  pad(group, "clear", {100, 100}).alpha = 0;
  pad(group, "off", {100, 100}).take_touches(false);
  group.add_rect({40, 40}, {100, 100});

  harness.down({110, 110});
  EXPECT_THAT(taken(), ElementsAre("front:b", "behind:b", "group", "floor:b"));
  // The finger at (110, 110) is now outside the clip, so the group and its pads are not asked. No
  // pad holds the focus, so the lift is tested by position anew and reaches the floor.
  group.clip = Rect{0, 0, 100, 100};
  harness.up({110, 110});
  EXPECT_THAT(taken(), ElementsAre("floor:e"));
}

TEST_F(EngineRules, OneFingerPlaysAndARestingPalmGivesWay) {
  pad(stage, "toy", {100, 100}, true, true);
  pad(stage, "other", {200, 100}, true, true);
  // Finger 9 rests where there is nothing, so finger 1 can take over as the one that plays. From
  // then on fingers 2 and 9 are ignored, even over the other pad.
  harness.down({400, 300}, 9);
  harness.down({100, 100}, 1);
  harness.down({200, 100}, 2);
  harness.move({200, 100}, 9);
  harness.up({200, 100}, 2);
  // Passed straight to the input with no frame between, so the three moves are merged and the toy
  // hears one.
  for (const float x : {150.0f, 180.0f, 200.0f})
    engine.input().touch(TouchPhase::moved, {x, 100}, 1);
  engine.frame();
  engine.suspend();
  EXPECT_THAT(seen, ElementsAre("toy:b", "toy:m", "toy:c"));
}

TEST_F(EngineRules, FocusOutlastsATouchSwallowsWhileDeafAndGoesWithItsNode) {
  Node& spoon = pad(stage, "spoon", {100, 100});
  pad(stage, "other", {200, 100});
  spoon.take_focus();
  harness.down({200, 100});
  // A deaf holder keeps the focus: the move is swallowed and not passed to the pad under the
  // finger. Once the holder is destroyed, the lift is free to reach that pad.
  spoon.take_touches(false);
  harness.move({201, 100});
  spoon.destroy();
  harness.up({200, 100});
  EXPECT_THAT(seen, ElementsAre("spoon:b", "other:e"));
}

TEST_F(EngineRules, FocusIsHandedOverInMidTouchAndTakenByASyntheticOne) {
  Node& tool = pad(stage, "tool", {300, 100}, true, true);
  Node& hand = pad(stage, "hand", {100, 100});
  hand.visible = false;
  hand.hit_testable = true;
  harness.down({100, 100});
  tool.take_focus();
  harness.move({150, 100});
  harness.up({150, 100});
  EXPECT_THAT(taken(), ElementsAre("hand:b", "tool:m", "tool:e"));

  harness.down({400, 300});
  // The real touch hit nothing. The synthetic one makes the tool take the focus in its handler,
  // and the real finger's move and lift then follow it there.
  tool.send_touch({TouchPhase::began, {400, 300}, {400, 300}});
  harness.move({410, 300});
  harness.up({410, 300});
  EXPECT_THAT(taken(), ElementsAre("tool:b", "tool:m", "tool:e"));
  EXPECT_FALSE(engine.input().focus());
}

// Logs its life into a list that the test owns and that must outlive the scene. With removes set
// it destroys itself once hidden, so the next visit has to create it again.
struct NotingScene : Scene {
  NotingScene(Engine& engine, std::vector<std::string>& log, bool removes)
      : Scene(engine), seen(log), removes_itself(removes) {}

  void on_create(const SceneParams&) override { seen.push_back(name() + " create"); }
  void on_show(ScenePhase phase, const SceneParams& params) override {
    const int* result = params.get<int>();
    seen.push_back(name() + (phase == ScenePhase::will ? " will show" : " did show") +
                   (result ? std::to_string(*result) : ""));
  }
  void on_hide(ScenePhase phase) override {
    seen.push_back(name() + (phase == ScenePhase::will ? " will hide" : " did hide"));
    if (removes_itself && phase == ScenePhase::did) destroy();
  }

  std::vector<std::string>& seen;
  bool removes_itself;
};

TEST_F(EngineRules, SceneChangesQueueSwallowTouchesAndDropTheFocus) {
  SceneManager& scenes = engine.scenes();
  scenes.add("kept", [&] { return std::make_unique<NotingScene>(engine, seen, false); });
  scenes.add("brief", [&] { return std::make_unique<NotingScene>(engine, seen, true); });
  EXPECT_FALSE(scenes.go_to("nowhere"));
  scenes.go_to("kept");
  engine.frame();
  Node& tool = pad(*scenes.current(), "tool", {100, 100});
  tool.take_focus();
  taken();

  scenes.go_to("brief", 100ms);
  EXPECT_FALSE(scenes.current()->is_current());
  engine.frame();
  scenes.go_to("kept", 100ms, 7);
  tool.take_focus();
  EXPECT_FALSE(tool.has_focus());
  harness.down({100, 100});
  harness.wait(300ms);
  // By now both changes are over and the tool is on screen again under the finger, yet it hears
  // nothing: a touch that began during a change is swallowed to its end.
  harness.up({100, 100});

  EXPECT_THAT(taken(), ElementsAre("kept will hide", "brief create", "brief will show",
                                   "kept did hide", "brief did show", "brief will hide",
                                   "kept will show7", "brief did hide", "kept did show7"));
  EXPECT_EQ(scenes.previous_name(), "brief");
  scenes.go_to("brief");
  engine.frame();
  EXPECT_THAT(seen, testing::Contains("brief create"));
}

TEST_F(EngineRules, AnAlertTakesTouchesAndTheBackKey) {
  pad(stage, "toy", {20, 20}).take_focus();
  stage.listen<KeyEvent>([&](const KeyEvent& key) {
    if (key.phase == KeyPhase::down) note("key")();
  });
  const auto answer = [&](std::optional<int> button) {
    note(std::to_string(button.value_or(0)))();
  };
  engine.alerts().show(stage, {"One", "Sure?", {"Yes", "No"}}, answer);
  engine.alerts().show(stage, {"Two", "Sure?", {"Yes", "No"}}, answer);
  // The toy holds the focus and lies under this tap, but the alert comes first. Back then closes
  // the first alert with no button, noted as 0, and the last tap finds button 2, No, on the
  // second.
  harness.tap({20, 20});
  harness.back();
  harness.tap({310, 195});
  EXPECT_THAT(seen, ElementsAre("0", "2"));
}

TEST_F(EngineRules, SoundsEndByTheGameClockAndCallOnlyLivingOwners) {
  Mixer& mixer = engine.mixer();
  const Sound click = mixer.load("sfx/snd_generic.ogg");
  ASSERT_TRUE(click);
  mixer.reserve(2);
  const Channel channel = mixer.play(click, {}).value();
  // Channels 1 and 2 are reserved, so a play that names no channel starts at 3.
  EXPECT_EQ(channel, 3);
  Node& gone = stage.add_group();
  mixer.on_complete(channel, gone, note("gone"));
  mixer.on_complete(channel, stage, note("done"));
  gone.destroy();

  mixer.set_paused(channel, true);
  harness.wait(5s);
  EXPECT_THAT(seen, IsEmpty());
  mixer.set_paused(channel, false);
  harness.wait(click.clip->length() + frame_time);
  EXPECT_THAT(seen, ElementsAre("done"));

  mixer.play(click, {.channel = 9, .loops = Audio::forever});
  harness.wait(5s);
  mixer.fade_out(9, 200ms);
  harness.wait(150ms);
  EXPECT_TRUE(mixer.playing(9));
  harness.wait(100ms);
  EXPECT_FALSE(mixer.busy(9));
}

TEST_F(EngineRules, FileNamesStayInsideAndAFailedWriteKeepsTheOldBytes) {
  const Folder& documents = engine.documents();
  // A name may not be empty, absolute or climb out: a/../../x goes into a, back out and then one
  // level above the folder.
  for (const char* name : {"", "/etc/x", "../x", "a/../../x", ".."}) {
    EXPECT_FALSE(documents.write(name, "x")) << name;
  }
  ASSERT_TRUE(documents.write("a.dat", "old"));
  EXPECT_FALSE(documents.make_directory("a.dat"));
  EXPECT_EQ(documents.read("a.dat"), "old");
}

TEST_F(EngineRules, ASaveLeavesAFileOfItsOwnWhateverWasPlantedInItsWay) {
  namespace fs = std::filesystem;
  const Folder& documents = engine.documents();
  char outside_name[] = "/tmp/outsideXXXXXX";
  ASSERT_TRUE(mkdtemp(outside_name));
  const fs::path outside{outside_name};
  const auto plant = [&](std::string_view name, const fs::path& target) {
    fs::create_symlink(target, *documents.path_of(name));
  };
  struct Case {
    const char* what;
    std::function<void()> plant;
  };
  const Case cases[] = {
      {"a link beside it to a file outside", [&] { plant("a.dat.tmp~", outside / "kept"); }},
      {"a link beside it to nothing yet", [&] { plant("a.dat.tmp~", outside / "made"); }},
      {"a link in its place", [&] { plant("a.dat", outside / "kept"); }},
      {"a folder beside it", [&] { documents.make_directory("a.dat.tmp~/in the way"); }},
      {"a folder in its place", [&] { documents.make_directory("a.dat/in the way"); }},
  };
  for (const Case& planted : cases) {
    SCOPED_TRACE(planted.what);
    std::ofstream{outside / "kept"} << "outside";
    documents.remove("a.dat");
    planted.plant();
    EXPECT_TRUE(documents.write("a.dat", "new"));
    // symlink_status looks at the link itself. Plain status would follow it, take a link to a
    // regular file for the file, and miss a dangling link in the check further down.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(*documents.path_of("a.dat"))));
    EXPECT_EQ(documents.read("a.dat"), "new");
    EXPECT_FALSE(fs::exists(fs::symlink_status(*documents.path_of("a.dat.tmp~"))));
    std::ifstream kept{outside / "kept"};
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>{kept}, {}), "outside");
    EXPECT_FALSE(fs::exists(outside / "made"));
    std::error_code error;
    fs::remove_all(*documents.path_of("a.dat"), error);
    fs::remove_all(*documents.path_of("a.dat.tmp~"), error);
  }

  // A folder of ours that is a link to one outside.
  std::ofstream{outside / "kept"} << "outside";
  plant("cache", outside);
  EXPECT_FALSE(documents.write("cache/a.dat", "new"));
  EXPECT_FALSE(documents.remove("cache/kept"));
  EXPECT_FALSE(documents.read("cache/kept"));
  EXPECT_THAT(documents.list("cache"), IsEmpty());
  // A trailing slash makes the system resolve a link that it would otherwise look at as a link, so
  // this spelling is tried separately.
  EXPECT_THAT(documents.list("cache/"), IsEmpty());
  EXPECT_TRUE(documents.make_directory("cache"));
  EXPECT_TRUE(documents.write("cache/a.dat", "new"));
  EXPECT_EQ(std::distance(fs::directory_iterator{outside}, {}), 1);
  fs::remove_all(outside);
}

TEST_F(EngineRules, AWriteThatRunsOutOfRoomOrIsKilledLeavesTheOldFileOrTheNew) {
  const Folder& documents = engine.documents();
  const std::string old_bytes(300000, 'o'), new_bytes(300000, 'n');
  ASSERT_TRUE(documents.write("a.dat", old_bytes));

  // A child that may write no more than a little: the disk is full halfway through.
  const pid_t full = fork();
  if (full == 0) {
    // Crossing the file size limit raises SIGXFSZ, which by default kills the process. Ignored, it
    // lets the write fail with an error, which is the case to be tested.
    signal(SIGXFSZ, SIG_IGN);
    const rlimit little{1000, 1000};
    setrlimit(RLIMIT_FSIZE, &little);
    _exit(documents.write("a.dat", new_bytes) ? 1 : 0);
  }
  int status = 0;
  waitpid(full, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the failed write said it worked";
  EXPECT_EQ(documents.read("a.dat"), old_bytes);

  // Children killed at moments that fall in every step of their writes.
  for (int attempt = 0; attempt < 30; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      for (int i = 0;; ++i) documents.write("a.dat", i % 2 == 0 ? new_bytes : old_bytes);
    }
    usleep(static_cast<useconds_t>(500 + attempt * 700));
    kill(writer, SIGKILL);
    waitpid(writer, &status, 0);
    const auto kept = documents.read("a.dat");
    // The two texts have equal length but different letters, so a mixture, a short file or a
    // missing one equals neither.
    ASSERT_TRUE(kept == old_bytes || kept == new_bytes) << "attempt " << attempt;
  }
  ASSERT_TRUE(documents.write("a.dat", new_bytes)) << "a stale part-written file is no hindrance";
  EXPECT_EQ(documents.read("a.dat"), new_bytes);
}

TEST(Json, MalformedOrAbsurdlyNestedGivesNothing) {
  EXPECT_FALSE(parse_json("{\"a\":"));
  EXPECT_FALSE(parse_json(std::string(100000, '[') + std::string(100000, ']')));
  // A single string: its 1000 brackets are text and not nesting, and the escaped quote before them
  // must not be taken for its end.
  EXPECT_TRUE(parse_json("[\"\\\"" + std::string(1000, '[') + "\"]"));
}

TEST(Json, LimitsRefuseTheFirstByteOrValueOverThemAndBuildNothingPastThem) {
  // {"a":[1,"b",null]} is 6 values: the object, a key, the array and its three.
  const std::string text = R"({"a":[1,"b",null]})";
  struct Case {
    JsonLimits limits;
    std::optional<std::string> refusal;
  };
  // Each limit is inclusive: 18 bytes and 6 values pass when exactly that is allowed. When both
  // are exceeded, the size is the one reported.
  const Case cases[] = {
      {{text.size(), 6}, std::nullopt},
      {{text.size() - 1, 6}, "too large: 18 bytes, at most 17"},
      {{text.size(), 5}, "too many values: more than 5"},
      {{text.size() - 1, 5}, "too large: 18 bytes, at most 17"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.refusal));
    EXPECT_EQ(json_refusal(text, c.limits), c.refusal);
    EXPECT_EQ(parse_json(text, c.limits).has_value(), !c.refusal);
  }
  // Malformed is for the reader to see; the limits have nothing against it.
  EXPECT_EQ(json_refusal("{\"a\":", {100, 100}), std::nullopt);
  EXPECT_FALSE(parse_json("{\"a\":", {100, 100}));

  // The first container over the count ends the build: a megabyte of empty objects within its
  // bytes, over its values, costs only its text.
  std::string filler = "[{}";
  while (filler.size() < (1 << 20)) filler += ",{}";
  filler += "]";
  std::optional<Json> parsed;
  const auto peak = peak_allocation([&] { parsed = parse_json(filler, {filler.size(), 1000}); });
  EXPECT_FALSE(parsed);
  if (peak) {
    EXPECT_LT(*peak, 100'000u);
  }
  // The counter-proof: the same text with room for all its values costs over 10 MB, so the small
  // peak above does not come from a measure that sees nothing.
  const auto whole = peak_allocation([&] {
    parsed = parse_json(filler, {filler.size(), 1 << 20});
  });
  ASSERT_TRUE(parsed);
  if (whole) {
    EXPECT_GT(*whole, 10'000'000u);
  }
}

TEST(Http, ALongBodyIsLoggedCutWithItsLengthAndNoBrokenCharacter) {
  EXPECT_EQ(body_for_log("{\"success\":1}"), "{\"success\":1}");
  // "é" is two bytes, the second of them at the cut.
  const std::string body = std::string(4095, 'a') + "\u00e9" + std::string(1 << 20, 'b');
  EXPECT_EQ(body_for_log(body), std::string(4095, 'a') + "... (1052673 bytes in all)");
}

TEST_F(EngineRules, AStoredCopyLargerThanItsLimitIsNotRead) {
  const Folder& documents = engine.documents();
  ASSERT_TRUE(documents.write("copy.json", R"({"a":1})"));
  // The object, its key and its value.
  EXPECT_EQ(read_json(documents, "copy.json", {7, 3}), Json({{"a", 1}}));
  EXPECT_FALSE(read_json(documents, "copy.json", {6, 3}));
  EXPECT_FALSE(read_json(documents, "copy.json", {7, 2}));
  EXPECT_FALSE(read_json(documents, "absent.json", {7, 3}));
  // A limit makes the read all or nothing: one byte short gives no text, not the first six bytes.
  EXPECT_EQ(documents.read("copy.json", 6), std::nullopt);
  EXPECT_EQ(documents.read("copy.json", 7), R"({"a":1})");
}

}  // namespace
}  // namespace nidrello
