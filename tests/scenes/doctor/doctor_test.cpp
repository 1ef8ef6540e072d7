/*
 * Plays the doctor minigame through touches, waits and the back key, and checks what a child would
 * see, hear and gain by it. Patient comes in by the hub and offers whole treatments as single
 * calls, built from taps and drags at fixed points; the tests mix these with finer moves where a
 * treatment is broken off or repeated. Progress is read as steps, four to a full bar, beside the
 * game's own fever, hint and tool fields. A tool has to be opened or taken up before it is used,
 * and the waits between calls let animations end.
 */
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/doctor/syringe.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello::doctor {
namespace {

constexpr Vec2 narrowest{1024, 768}, widest{2560, 1080};

// Touch points are in the game's own coordinates, not in screen pixels: the same ones serve both
// screen sizes above.
constexpr Vec2 shelf_bottle{89, 142}, tissue{43, 186}, mouth{242, 160}, lotion{109, 231};
constexpr Vec2 stethoscope{64, 278}, rash{240, 183}, wall{430, 60};
// Where the finger that took the stethoscope up puts its chest piece on the chest.
constexpr Vec2 chest_hold{174, 243};

/// Plays as a child does, having come by the hub.
class Patient : public Harness {
 public:
  // ASSERT macros cannot be used in a constructor, so a failed entry is only recorded; doctor()
  // then throws std::bad_cast if another scene is current.
  explicit Patient(const HarnessOptions& options = {}) : Harness(options) {
    EXPECT_TRUE(enter_from_hub(*this, Activity::doctor));
    wait(400ms);
  }
  // Runs before the Harness base is destroyed, so the check still has a whole game to look at.
  ~Patient() { expect_clean(*this); }

  DoctorGame& doctor() {
    return *dynamic_cast<MinigameScene<DoctorGame>&>(*engine().scenes().current()).content();
  }
  // A step is a quarter of the screen's width: were that 480, a progress of 240 would read as 240
  // / 120 = 2.
  float steps() { return doctor().progress_bar().current_progress() / (edges().width() / 4); }
  const ScreenEdges& edges() { return app().game().screen; }
  bool sees(std::string_view picture) const { return find_picture(picture).has_value(); }
  // The whole file name has to match, so part of a name counts nothing.
  long heard(std::string_view sound) const {
    return std::ranges::count(sounds(), "sfx/" + std::string{sound} + ".ogg");
  }

  // A failing ASSERT leaves this helper alone; the test that called it runs on.
  void open_chooser() {
    tap(shelf_bottle);
    wait(2200ms);
    ASSERT_TRUE(sees("pop_up_bg.png"));
  }

  /// One of the first three, which are in view when the chooser has opened.
  void choose(int syrup) {
    // value() throws std::bad_optional_access if the chooser does not show this syrup.
    tap(find_picture("/syrup_" + std::to_string(syrup) + ".png").value().position);
    wait(600ms);
  }

  /// The spoon is held already: any touch carries it, and letting go feeds it.
  void feed(Vec2 from = {400, 250}) {
    // From the default start the finger goes by 360,230 to 320,210 and lifts there, well away from
    // the mouth at 242,160.
    down(from);
    move(from + Vec2{-40, -20});
    move(from + Vec2{-80, -40});
    up(from + Vec2{-80, -40});
    wait(2600ms);
  }

  void give_syrup(int syrup = 2) {
    open_chooser();
    choose(syrup);
    feed();
  }

  void wipe(int moves = 200) {
    down(tissue);
    move({150, 170});
    // Even moves land on the mouth and odd ones 8 to its right, so after the first each move is a
    // stroke of 8.
    for (int i = 0; i < moves; ++i) move(mouth + Vec2{i % 2 * 8.0f, 0});
    up(mouth);
    wait(1s);
  }

  // The finger stays down on the chest, so the caller decides whether to lift it, drag on or
  // leave.
  void put_stethoscope_on_chest() {
    down(stethoscope);
    move({100, 260});
    move({140, 250});
    move(chest_hold);
  }

  void listen_to_heart() {
    put_stethoscope_on_chest();
    up(chest_hold);
    // Long enough for the measurement to run out and be counted; a tap on the wall before that
    // would cut it short.
    wait(5500ms);
  }

  void open_lotion() {
    tap(lotion);
    wait(1800ms);
  }

  void rub(int moves = 200) {
    down(rash);
    for (int i = 0; i < moves; ++i) move(rash + Vec2{i % 2 * 10.0f, 0});
    up(rash);
    wait(500ms);
  }

  // S gives syrup, W wipes, H listens to the heart and L rubs in lotion. Wiping counts only with
  // syrup on the mouth, so an order needs its S before its W.
  void treat(char treatment) {
    if (treatment == 'S') give_syrup();
    if (treatment == 'W') wipe();
    if (treatment == 'H') listen_to_heart();
    if (treatment == 'L') {
      open_lotion();
      rub();
    }
    wait(800ms);
  }

  void win() {
    wait(500ms);
    ASSERT_EQ(find_pictures("ui/tick.png").size(), 1u);
    tap(find_picture("ui/tick.png").value().position);
    // The tick is looked up again, so it must still be on the screen after the first tap, and the
    // second tap must not keep the game from leaving.
    tap(find_picture("ui/tick.png").value().position);
    EXPECT_TRUE(wait_for_scene(scene_names::hub, 4s));
  }
};

TEST(Doctor, IsWonInAnyOrderOnTheNarrowestAndWidestScreens) {
  const std::pair<Vec2, std::string_view> plays[] = {
      {narrowest, "SWHL"}, {widest, "LHSW"}, {narrowest, "HSLW"}, {widest, "SLWH"}};
  for (const auto& [screen, order] : plays) {
    SCOPED_TRACE(order);
    Patient game{{.screen = screen}};
    float done = 0;
    for (const char treatment : order) {
      // Asked before each treatment, so the tick must stay away after none, one, two and three of
      // them.
      EXPECT_FALSE(game.sees("ui/tick.png"));
      game.treat(treatment);
      EXPECT_NEAR(game.steps(), ++done, 0.02f) << treatment;
    }
    EXPECT_TRUE(game.doctor().patient_cured);
    // The fever starts at 1. The heart and the lotion take off 0.2 each, as tests below show, so 1
    // - 0.4 = 0.6 means that syrup and wiping together change nothing.
    EXPECT_NEAR(game.doctor().fever_sum, 0.6f, 0.001f);
    EXPECT_FALSE(game.doctor().baby().mouth_stain);
    game.win();
  }
}

// The tool in use goes to the log at every hint time, also when it holds the hint back.
TEST(Doctor, EveryHintTimeLogsTheToolInUse) {
  Patient patient{{.debug = true}};
  patient.open_chooser();
  patient.wait(6s);
  // MatchesRegex has to match an entire entry, so one with more text before or after would not do.
  EXPECT_THAT(
      patient.log(),
      testing::Contains(testing::MatchesRegex("Minigame doctor: [(][0-9]+[)]: hint tools syrup")));
}

TEST(Doctor, TheBackKeyLeavesWhileABottleBounces) {
  Patient game;
  game.tap(shelf_bottle);
  // Far less than the 2200ms that open_chooser() allows, so the key comes before there is a
  // chooser to close and has to leave the game instead.
  game.wait(50ms);
  game.back();
  game.wait(1s);
  EXPECT_EQ(game.scene(), scene_names::hub);
}

TEST(Doctor, AMeasurementCutShortCountsNothing) {
  Patient game;
  game.put_stethoscope_on_chest();
  // Lifting the finger that brought it there is no tap on the cover.
  game.up(chest_hold);
  // Still within the measurement, for which listen_to_heart() allows 5500ms.
  game.wait(2s);
  EXPECT_TRUE(game.sees("stetoscope_heartbeat.png"));
  EXPECT_EQ(game.doctor().active_tool, "stethoscope");

  game.tap(wall);
  game.wait(1s);
  EXPECT_FALSE(game.sees("stetoscope_heartbeat_bg.png")) << "put back";
  EXPECT_EQ(game.steps(), 0);
  EXPECT_FALSE(game.doctor().hint.stethoscope_cured);
  EXPECT_EQ(game.doctor().fever_sum, 1);
  EXPECT_FALSE(game.doctor().active_tool);
  // With the waits before, 8 seconds have now passed since the lift, so a measurement left running
  // would have been counted by here.
  game.wait(5s);
  EXPECT_EQ(game.steps(), 0);

  game.listen_to_heart();
  EXPECT_NEAR(game.steps(), 1, 0.01f);
  EXPECT_GT(game.heard("doctor_heartbeat"), 0);
  EXPECT_NEAR(game.doctor().fever_sum, 0.8f, 0.001f);
  game.listen_to_heart();
  EXPECT_NEAR(game.steps(), 1, 0.01f) << "only the first counts";
  EXPECT_NEAR(game.doctor().fever_sum, 0.8f, 0.001f);
}

TEST(Doctor, AQuickTapLeavesTheStethoscopeOutForTheNextTouch) {
  Patient game;
  game.tap(stethoscope);
  game.wait(300ms);
  EXPECT_TRUE(game.sees("stetoscope_active.png"));
  // From anywhere, it moves by as much as the finger.
  game.down({200, 150});
  // The finger goes 60 to the right from a place that is not the stethoscope's; this does not
  // bring it to the chest, so lifting puts it away.
  game.move({260, 150});
  game.up({260, 150});
  game.wait(300ms);
  EXPECT_FALSE(game.sees("stetoscope_active.png"));
  EXPECT_TRUE(game.sees("/stetoscope.png"));
  EXPECT_FALSE(game.doctor().active_tool);
}

TEST(Doctor, ASidewaysDragScrollsTheChooserAndChoosesNothing) {
  Patient game;
  game.open_chooser();
  const float first = game.find_picture("/syrup_1.png").value().position.x;
  const Vec2 second = game.find_picture("/syrup_2.png").value().position;
  game.down(second);
  for (int step = 1; step <= 8; ++step) game.move(second - Vec2{10.0f * step, 0});
  game.up(second - Vec2{80, 0});
  game.wait(1s);
  // The finger went 8 * 10 = 80 to the left. More than 40 is enough, so the list need not follow
  // the finger exactly.
  EXPECT_LT(game.find_picture("/syrup_1.png").value().position.x, first - 40);
  EXPECT_TRUE(game.sees("pop_up_bg.png"));
  EXPECT_FALSE(game.sees("/spoon_2.png"));
  EXPECT_EQ(game.doctor().active_tool, "syrup");

  // A little way is still a tap.
  const Vec2 third = game.find_picture("/syrup_3.png").value().position;
  game.down(third);
  // 15 is taken as a tap and the 80 above as a scroll, so the bound between them lies somewhere
  // from 15 to 80.
  game.move(third + Vec2{15, 0});
  game.up(third + Vec2{15, 0});
  game.wait(600ms);
  EXPECT_FALSE(game.sees("pop_up_bg.png"));
  EXPECT_TRUE(game.sees("/spoon_3.png"));
  EXPECT_EQ(game.doctor().active_tool, "spoon");
  game.feed();
  // The stain's colour tells which syrup was given: orange for 1, green for 2, brown for 3.
  EXPECT_TRUE(game.doctor().baby().wears("dirt_mouth_brown"));
  EXPECT_NEAR(game.steps(), 1, 0.01f);
}

TEST(Doctor, TheBackKeyClosesTheChooserAlone) {
  Patient game;
  game.open_chooser();
  game.back();
  game.wait(600ms);
  EXPECT_EQ(game.scene(), scene_names::doctor);
  EXPECT_FALSE(game.sees("pop_up_bg.png"));
  EXPECT_FALSE(game.doctor().active_tool);

  // Once a syrup is chosen, the chooser no longer closes without giving it.
  game.open_chooser();
  game.tap(game.find_picture("/syrup_1.png").value().position);
  // Pressed with no wait after the tap; the key must neither undo the choice nor leave the scene.
  game.back();
  game.wait(600ms);
  EXPECT_EQ(game.scene(), scene_names::doctor);
  EXPECT_TRUE(game.sees("/spoon_1.png"));
  game.feed();
  EXPECT_TRUE(game.doctor().baby().wears("dirt_mouth_orange"));
}

// Sent away with the chooser open, the game goes whole, and comes back as new.
TEST(Doctor, GoesCleanlyWithTheChooserOpen) {
  Patient game;
  game.open_chooser();
  // The back key would only close the chooser, so the scene is changed directly.
  ASSERT_TRUE(game.go_to(scene_names::hub));
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
  game.wait(500ms);
  ASSERT_TRUE(enter_from_hub(game, Activity::doctor));
  game.wait(400ms);
  EXPECT_FALSE(game.sees("pop_up_bg.png"));
  game.give_syrup(1);
  EXPECT_NEAR(game.steps(), 1, 0.01f);
}

TEST(Doctor, TheBackKeyLeavesWithTheSpoonOrTheStethoscopeOut) {
  // The cases are s, the spoon carried by a finger; h, the stethoscope left on the chest and
  // measuring; and m, the stethoscope dragged off the chest with the finger still down.
  for (const char tool : {'s', 'h', 'm'}) {
    SCOPED_TRACE(tool);
    Patient game;
    if (tool == 's') {
      game.open_chooser();
      game.choose(1);
      game.down({400, 250});
      game.move({350, 230});
    } else {
      game.put_stethoscope_on_chest();
      if (tool == 'h') game.up(chest_hold);
      if (tool == 'm') game.move({200, 200});
    }
    game.back();
    EXPECT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
    // The lift comes when the doctor scene has already been left, so a finger that was holding a
    // tool must find nothing of it.
    game.up({350, 230});
  }
}

TEST(Doctor, RubbingEndsOnceUnderTheFinger) {
  Patient game;
  game.open_lotion();
  EXPECT_TRUE(game.sees("ui/hand.png"));
  EXPECT_EQ(game.doctor().active_tool, "lotion");
  game.down(rash);
  for (int i = 0; i < 200; ++i) game.move(rash + Vec2{i % 2 * 10.0f, 0});
  // The finger is still down here: the step is counted and the tool given up during the rubbing,
  // not at the lift.
  EXPECT_NEAR(game.steps(), 1, 0.01f);
  EXPECT_FALSE(game.doctor().active_tool);
  // The rest of that touch reaches nothing, not even what lies under it now.
  game.move(stethoscope);
  game.up(stethoscope);
  game.wait(600ms);
  EXPECT_FALSE(game.sees("ui/hand.png"));
  EXPECT_FALSE(game.sees("stetoscope_active.png"));
  EXPECT_EQ(game.heard("all_success"), 1);
  EXPECT_NEAR(game.doctor().fever_sum, 0.8f, 0.001f);

  // No lotion is open now, so these strokes must add nothing.
  game.rub(30);
  EXPECT_NEAR(game.steps(), 1, 0.01f);
}

// The box's tissue remembers that it was held away from the face to the end, so a cured baby is
// not made to fret again by the next tissue until one has been over the mouth.
TEST(Doctor, ATissueTakenAgainFindsTheBabyAsTheLastLeftIt) {
  Patient game{{.debug = true}};
  game.doctor().patient_cured = true;
  // Looks only at entries from the given index on; callers take log().size() first to leave out
  // older fretting.
  const auto frets_since = [&](std::size_t line) {
    return std::any_of(game.log().begin() + static_cast<long>(line), game.log().end(),
                       [](const std::string& it) { return it.find("anim: sick") != it.npos; });
  };
  // Holds the tissue off the face for 15 * 100ms = 1.5 seconds and leaves the finger down, so the
  // caller has to lift it.
  const auto hold_away = [&] {
    game.down(tissue);
    for (int i = 0; i < 15; ++i) {
      game.move({150.0f + i % 2 * 10, 170});
      game.wait(100ms);
    }
  };

  game.tap(tissue);  // and the cured baby is happy
  game.wait(1s);
  std::size_t line = game.log().size();
  hold_away();
  EXPECT_TRUE(frets_since(line));
  game.up({150, 170});
  game.wait(1s);
  line = game.log().size();
  hold_away();
  EXPECT_FALSE(frets_since(line));
  game.up({150, 170});
  game.wait(1s);

  game.down(tissue);
  game.move(mouth);
  game.move({150, 170});
  // Taken after the tissue has left the mouth, so only fretting during the wait below can count.
  line = game.log().size();
  game.wait(1500ms);
  EXPECT_TRUE(frets_since(line));
  game.up({150, 170});
}

// Hidden in the game; shown here with its treatment still to give.
TEST(Doctor, TheSyringeIsLeftOnTheArmAndPressedInByTheNextTouch) {
  Patient game;
  Syringe* found = nullptr;
  // Only direct children of the front layer are searched.
  for (const auto& child : game.doctor().front().children())
    if (auto* syringe = dynamic_cast<Syringe*>(child.get())) found = syringe;
  ASSERT_TRUE(found);
  Syringe& syringe = *found;
  syringe.visible = true;
  game.doctor().hint.syringe_cured = false;
  constexpr Vec2 home{391, 256}, on_arm{301, 178};

  game.down(home);
  game.move({350, 220});
  game.move({316, 193});
  // The finger ends at 250,150 while the syringe stays at 301,178.
  game.move({250, 150});  // it holds to the arm
  game.wait(300ms);
  EXPECT_EQ(syringe.position(), on_arm);
  EXPECT_TRUE(game.doctor().syringe_in_place);
  EXPECT_EQ(game.heard("doctor_injection_start"), 1);

  game.up({250, 150});
  game.wait(1s);
  EXPECT_EQ(syringe.position(), on_arm);
  // The flag falls with the lift although the syringe is still on the arm, so it does not tell
  // where the syringe is.
  EXPECT_FALSE(game.doctor().syringe_in_place);
  EXPECT_FALSE(game.doctor().hint.syringe_cured);
  EXPECT_EQ(game.steps(), 0);

  game.tap(on_arm);
  game.wait(3s);
  EXPECT_TRUE(game.doctor().hint.syringe_cured);
  EXPECT_EQ(game.heard("doctor_injection_squeeze"), 1);
  EXPECT_NEAR(game.steps(), 1, 0.01f);
  EXPECT_NEAR(game.doctor().fever_sum, 0.8f, 0.001f);
  EXPECT_EQ(syringe.position(), home);
  EXPECT_FALSE(game.doctor().active_tool);

  // Given once, it is only carried and flown back.
  game.drag(home, {316, 193});
  game.wait(1s);
  EXPECT_EQ(syringe.position(), home);
  EXPECT_EQ(game.heard("doctor_injection_start"), 1);
  EXPECT_NEAR(game.steps(), 1, 0.01f);
}

TEST(Doctor, OnlySyrupOnTheMouthCountsAsWiping) {
  Patient game;
  game.wipe();
  EXPECT_EQ(game.steps(), 0);

  game.give_syrup(1);
  // A second syrup replaces the first one's stain, and the step is not given twice.
  game.give_syrup(3);
  EXPECT_TRUE(game.doctor().baby().wears("dirt_mouth_brown"));
  EXPECT_FALSE(game.doctor().baby().wears("dirt_mouth_orange"));
  EXPECT_NEAR(game.steps(), 1, 0.01f);
  game.wipe();
  EXPECT_NEAR(game.steps(), 2, 0.01f);
  EXPECT_FALSE(game.doctor().baby().mouth_stain);

  game.give_syrup(2);
  EXPECT_TRUE(game.doctor().baby().wears("dirt_mouth_green"));
  game.wipe(90);
  EXPECT_FALSE(game.doctor().baby().mouth_stain);
  EXPECT_NEAR(game.steps(), 2, 0.01f);
  // One success is for the first syrup and one for the first wipe; the later syrup and wipe are
  // silent.
  EXPECT_EQ(game.heard("all_success"), 2);
}

}  // namespace
}  // namespace nidrello::doctor
