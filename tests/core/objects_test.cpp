/*
 * Puts layered objects, node effects, buttons, progress bars and the sound service on the stage of
 * a bare game and checks them while its clock is stepped by hand. One fixture serves five suites.
 * It owns the game and a shared call count that the callbacks from counter() raise. A typical test
 * builds something on the stage, acts on it, lets time pass with harness.wait() and then compares
 * the count, the node or the mixer. Nothing moves between waits, so the waits and their order are
 * part of what is tested.
 */
#include <gmock/gmock.h>

#include "core/storage.hpp"
#include "core/ui_effects.hpp"
#include "core/widgets/buttons.hpp"
#include "core/widgets/loading_dots.hpp"
#include "core/widgets/progress_bar.hpp"
#include "core/widgets/toggle_switch.hpp"
#include "engine/io/json.hpp"
#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class Core : public testing::Test {
 protected:
  // The body of a destructor runs before the members go, so the harness is still whole here, while
  // the locals of the test are already gone.
  ~Core() override { expect_clean(harness); }

  Callback counter() {
    // The callback holds the fixture's address and is valid only while the fixture lives.
    return [this] { ++calls; };
  }

  // Members are initialised in the order of their declaration, so the harness must stay above the
  // references taken from it.
  BareGame harness;
  Game& game = harness.game();
  Group& stage = harness.stage();
  Mixer& mixer = game.engine.mixer();
  int calls = 0;
};

using DisplayObjects = Core;
using Effects = Core;
using Buttons = Core;
using Progress = Core;
using SoundService = Core;

TEST_F(DisplayObjects, NamedLayersKeepTheirPlaceAndGroupsMoveOnlyToLayersThatExist) {
  auto& object = stage.add<DisplayObject>(game);
  Group& back = object.add_layer("back");
  // The layer "front" is not there yet, so creating the group creates it too, as the last child of
  // the object.
  Group& counter = object.add_group("counter", "front");
  EXPECT_EQ(&object.add_layer("back"), &back);
  EXPECT_EQ(object.children().back().get(), counter.parent());

  // The group now exists, so these calls can only move it: an unknown layer leaves it in "front",
  // a known one takes it over.
  object.add_group("counter", "nowhere");
  EXPECT_EQ(counter.parent(), object.find_layer("front"));
  object.add_group("counter", "back");
  EXPECT_EQ(counter.parent(), &back);
}

TEST_F(DisplayObjects, PauseHoldsAndDestroyEndsAllThatIsWithin) {
  // Counted before the object exists, so that the equality at the end shows that destroy() gave
  // back whatever was made in between.
  const LiveCounts before = game.engine.live();
  auto& object = stage.add<DisplayObject>(game);
  auto& dots = object.add_layer("layer").add<LoadingDots>(game);
  const auto& sprite = static_cast<Sprite&>(*dots.children().front());
  // The timer and the bounce are still pending at destroy(): only 200 ms have run unpaused, short
  // of the timer's 500 ms. The second waited out afterwards would let them fire if they had
  // survived.
  dots.after(500ms, counter());
  bounce(dots, curves::press, {.callback = counter()});
  const Channel channel = object.play_sound("playroom_train", {.loops = 9}).value();

  harness.wait(100ms);
  object.pause(true);
  harness.wait(1s);
  // Frame 2 was reached in the first 100 ms; the paused second adds nothing.
  EXPECT_EQ(sprite.frame(), 2);
  EXPECT_TRUE(mixer.paused(channel));
  object.pause(false);
  harness.wait(100ms);
  EXPECT_GT(sprite.frame(), 2);

  object.destroy();
  harness.wait(1s);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(mixer.busy(channel));
  EXPECT_EQ(game.engine.live(), before);
}

TEST_F(Effects, ABounceTakesItsStepsAndALaterOneInItsSlotReplacesIt) {
  Node& node = stage.add_rect({10, 10});
  bounce(node, {{100ms, 100ms}, {2}}, {.callback = counter()});
  bounce(node, {{100ms, 100ms}, {2, 1}, {3, 1}}, {.callback = counter(), .flipped = -1});
  // At 100 ms the first step of the second bounce is complete: x is 2 * -1 = -2 because of the
  // flip, y is 3.
  harness.wait(100ms);
  EXPECT_NEAR(node.x_scale, -2, 0.01);
  EXPECT_NEAR(node.y_scale, 3, 0.01);

  bounce(node, curves::press, {.callback = counter()});
  // The press curve is still running after 330 ms and over after 1330 ms. The count of 0 and then
  // 1 also shows that the two replaced bounces do not call back.
  harness.wait(330ms);
  EXPECT_EQ(calls, 0);
  harness.wait(1s);
  EXPECT_EQ(calls, 1);

  // A looping bounce does not report an end, and stopping it without a callback adds none, so the
  // count stays at 1 while the scale returns to exactly 1.
  bounce(node, curves::press, {.loop = true, .callback = counter()});
  harness.wait(1100ms);
  EXPECT_GT(node.x_scale, 1.1);
  stop_bounce(node);
  harness.wait(1s);
  EXPECT_EQ(node.x_scale, 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(Effects, AShakeDiesDownAndLeavesItsNodeAsItWas) {
  Node& node = stage.add_rect({40, 40}, {100, 100});
  std::vector<float> turns;
  shake(node, {.angle = 5,
               .time_min = 200ms,
               .loops = 2,
               .reference_offset = {0, 20},
               .angle_decrease_factor = 0.25f,
               .callback = counter(),
               .turn_callback = [&] { turns.push_back(node.rotation); }});
  // The offset moves the point the node turns about; its picture must not jump when the shake
  // starts.
  EXPECT_EQ(node.stage_bounds().centre(), (Vec2{100, 100}));
  harness.wait(420ms);
  // Two loops make four turns. Each has the opposite sign and 1 - 0.25 = 0.75 of the size of the
  // one before: 5, -3.75, 2.8125, -2.109.
  EXPECT_THAT(turns, ElementsAre(5, -3.75, FloatNear(2.81, 0.01), FloatNear(-2.11, 0.01)));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(node.to_parent(), Transform::of({100, 100}));
  EXPECT_EQ(node.anchor, reference::centre);
}

TEST_F(Effects, BadListsLeaveTheNodeAsItWasAndAreNamedInTheDebugLog) {
  game.settings.debug = true;
  Node& node = stage.add_rect({10, 10});
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[&] {
         bounce(node, {{}, {2}});
       },
       "Times table not provided!"},
      {[&] {
         bounce(node, {{80ms}, {}});
       },
       "Scales table (x) not provided!"},
      {[&] {
         bounce(node, {{80ms, 80ms}, {2, 1}, {3}});
       },
       "Lenghts of times and scales tables must match!"},
      {[&] { bouncexy(node, {80ms}, {}); }, "Offsets x table not provided!"},
      {[&] {
         bouncexy(node, {80ms}, {{1, 1}, {2, 2}});
       },
       "Lenghts of times and x offsets tables must match!"},
      {[&] { bounce_alpha(node, {80ms}, {}); }, "Scales table not provided!"},
  };
  for (const auto& [start, fault] : cases) {
    harness.device().log_lines.clear();
    start();
    harness.wait(100ms);
    // The whole line is compared, letter by letter, and it must be the only one, so a changed
    // message has to be changed here as well.
    EXPECT_THAT(harness.device().log_lines, ElementsAre("UI EFFECTS: " + fault));
    EXPECT_EQ(node.to_parent(), Transform::of({}));
    EXPECT_EQ(node.alpha, 1);
  }

  game.settings.debug = false;
  harness.device().log_lines.clear();
  // No bouncexy got as far as running, yet stopping one still calls back, and its log line appears
  // with debug off.
  stop_bouncexy(node, "bounce", counter());
  harness.wait(20ms);
  EXPECT_THAT(harness.device().log_lines, ElementsAre("callback from stop"));
  EXPECT_EQ(calls, 1);
}

TEST_F(Buttons, ClickAtOnceAndCallBackOnceAfterTheLastBounce) {
  stage.add<CloseButton>(game, Vec2{100, 100}, counter());
  // A touch that starts outside and is dragged onto the button is no click: the one sound heard
  // belongs to the tap after it.
  harness.drag({300, 100}, {100, 100});
  harness.tap({100, 100});
  EXPECT_THAT(harness.sounds(), ElementsAre("sfx/snd_generic.ogg"));
  harness.wait(200ms);
  // This tap lands during the bounce of the first and must not lead to a second call. The callback
  // is due between 500 and 600 ms after the first tap.
  harness.tap({100, 100});
  harness.wait(300ms);
  EXPECT_EQ(calls, 0);
  harness.wait(100ms);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(game.engine.input().focus());
}

TEST_F(Buttons, AUsedTickStopsWobblingButNeitherCallsBackNorKeepsTheFocus) {
  auto& tick = stage.add<TickButton>(game, Vec2{100, 100}, counter());
  harness.wait(4840ms + 200ms);
  // The wobble is caught away from rest first; otherwise the scale of 1 at the end would prove
  // nothing.
  EXPECT_NEAR(tick.btn().x_scale, 1.1, 0.03);
  tick.used = true;
  harness.tap({100, 100});
  EXPECT_FALSE(game.engine.input().focus());
  harness.wait(4840ms);
  EXPECT_EQ(tick.btn().x_scale, 1);
  EXPECT_EQ(calls, 0);
}

TEST_F(Buttons, ASwitchFlipsOnceForEachTouchDown) {
  std::vector<bool> states;
  stage.add<ToggleSwitch>(game.engine,
                          ToggleSwitch::Options{.on = {"images/ui/button_sound_on.png"},
                                                .off = {"images/ui/button_sound_off.png"},
                                                .callback = [&](ToggleSwitch& toggle) {
                                                  states.push_back(toggle.state());
                                                }});
  harness.drag({0, 0}, {5, 5});
  EXPECT_TRUE(harness.find_picture("button_sound_off.png"));
  // A press without a release is enough: the drag gave false, this touch gives true.
  harness.down({0, 0});
  EXPECT_THAT(states, ElementsAre(false, true));
}

TEST_F(Progress, StepsWaitTheirTurnAndTheLastOneCompletes) {
  auto& bar =
      stage.add<ProgressBar>(game, ProgressBarOptions{.steps = 3, .callback_complete = counter()});
  for (int i = 0; i < 3; ++i) bar.add_points();
  bar.distance_points(50, 1);
  // Four calls at one moment make three sounds, one for each whole step; the distance points are
  // silent.
  EXPECT_EQ(harness.sounds().size(), 3u);
  harness.wait(2050ms);
  EXPECT_EQ(calls, 0);
  harness.wait(100ms);
  EXPECT_EQ(calls, 1);
  const SeenPicture line = harness.find_picture("progress_bar.png").value();
  // The position is the centre of the picture, so half the width is added to find its right end.
  EXPECT_NEAR(line.position.x + line.size.x / 2, game.screen.right, 0.1);
}

TEST_F(Progress, ASlotHoldsOneStep) {
  int full_slot = 0;
  auto& bar = stage.add<ProgressBar>(
      game,
      ProgressBarOptions{.steps = 5, .callback_distance = [&](int slot) { full_slot = slot; }});
  // With 5 steps a slot is 568 / 5 = 113.6 units wide, so the 114th unit is the first to fill it.
  // The 115th is not added; it reports the slot given with it, 2.
  for (int i = 0; i < 114; ++i) bar.distance_points(1, 2);
  EXPECT_EQ(full_slot, 0);
  bar.distance_points(1, 2);
  EXPECT_EQ(full_slot, 2);
  EXPECT_EQ(bar.current_progress(), 114);
}

TEST_F(Progress, SmallStepsThatCameDuringAWholeOneAreTakenUpByTheNext) {
  auto& bar =
      stage.add<ProgressBar>(game, ProgressBarOptions{.steps = 4, .callback_small = counter()});
  bar.add_points();
  // These arrive while the whole step is still moving. With the later one they end as a single run
  // with one callback, and the bar stands at 142 + 3 * 50.5 = 293.5, where 35.5 is a quarter of
  // the 142-unit step.
  for (int i = 0; i < 3; ++i) bar.add_small_points(4);
  harness.wait(1s);
  bar.add_small_points(4);
  harness.wait(1s);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(bar.current_progress(), 142 + 3 * (35.5f + 15));
}

TEST_F(SoundService, EveryDefinitionAndEveryVoiceHasItsClip) {
  // The count is fixed on purpose: adding or dropping a definition means changing it here.
  EXPECT_EQ(sounds_def().size(), 128u);
  game.sounds.load_all();
  for (const EventSoundGroup& group : event_sound_groups()) {
    for (const std::string_view clip : group.clips)
      EXPECT_TRUE(game.sounds.load_sound(clip)) << clip;
  }
}

TEST_F(SoundService, AVoiceKeepsItsChannelsVolumeAndIsCutOffEvenWithTheSoundOff) {
  mixer.set_volume(32, 0);
  EXPECT_EQ(game.sounds.play_event_sound("giggle_55"), 32);
  EXPECT_EQ(mixer.volume(32), 0);
  EXPECT_FALSE(game.sounds.play_event_sound("no such group"));
  EXPECT_TRUE(mixer.playing(32));

  game.sounds.toggle_sound(false);
  // Started on the mixer directly, because the service is switched off. The voice asked for next
  // stays silent but still clears the channel.
  mixer.play(game.sounds.load_sound("bg_music"), {.channel = 31});
  game.sounds.play_event_sound("giggle_55", false, 31);
  EXPECT_FALSE(mixer.busy(31));
  EXPECT_FALSE(game.sounds.button_sound());
}

TEST_F(SoundService, TheMusicWaitsForItsSwitchAndOutlastsTheEffects) {
  game.sounds.toggle_music(false);
  EXPECT_EQ(load_table(game.engine.documents(), "session.dat")["music"], false);
  // With the music off a channel is still handed out, but paused, so that switching the music on
  // can let it run.
  const Channel music = game.sounds.bg_music("bg_music").value();
  EXPECT_TRUE(mixer.paused(music));

  game.sounds.toggle_music(true);
  const Channel effect = game.sounds.play_sound("all_success").value();
  EXPECT_EQ(mixer.volume(effect), 0.5);
  game.sounds.stop(1, true);
  EXPECT_FALSE(mixer.busy(effect));
  harness.wait(2min);
  EXPECT_TRUE(mixer.playing(music));

  const Channel next = game.sounds.bg_music("bg_music").value();
  // The old music may overlap the new for a while; by 800 ms its channel must be free.
  harness.wait(800ms);
  EXPECT_FALSE(mixer.busy(music));
  EXPECT_TRUE(mixer.playing(next));
}

TEST_F(SoundService, ASlotNeverStopsALaterSoundOnItsChannel) {
  SoundSlot slot{game.sounds};
  slot.play("all_tick", {.channel = 5});
  harness.wait(5s);
  game.sounds.play_sound("playroom_train", {.channel = 5});
  // Channel 5 now carries another sound. A slot that remembered only the channel number would cut
  // that one off.
  slot.stop();
  EXPECT_TRUE(mixer.playing(5));
}

}  // namespace
}  // namespace nidrello
