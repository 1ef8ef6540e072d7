/*
 * Checks a baby figure from its sequence table up to the scene changes it starts. Most tests
 * create a baby through the fixture, change its fields or request an animation, let time pass and
 * then look at skins, slots, bones, sounds or the current scene. The waits are part of what is
 * tested: several bracket a moment, with one check before it and one after. The last tests tap
 * babies that have wishes, and follow the look or the scene that results.
 */
#include <set>

#include <glm/geometric.hpp>

#include "characters/nursery.hpp"
#include "characters/speech_bubble.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Baby = Nursery;

// Indices into the name list count from 1, and those outside it are dropped. In the first entry 9
// and 0 name nothing, so the start is a, two loops give b c b c, and the end is d.
TEST(SequenceTable, ExpandsStartLoopsAndEnd) {
  const SequenceTable table(
      Json::parse(R"({"play": [
      {"id_animation_start": [1, 9], "id_animation_loop": [2, 3], "loops": 2, "id_animation_end": [0, 4]},
      {"id_animation_loop": [2], "loops": 3, "random_loops": 1}]})"),
      Json::parse(R"([{"name": "a"}, {"name": "b"}, {"name": "c"}, {"name": "d"}])"));
  Random random(1);
  EXPECT_THAT(table.expand(table.group("play")[0], random),
              ElementsAre("a", "b", "c", "b", "c", "d"));
  // With `random_loops` the 3 is an upper limit. The set gathers the lengths seen in 50 draws, in
  // ascending order; the fixed seed makes the draws repeat from run to run.
  std::set<std::size_t> lengths;
  for (int i = 0; i < 50; ++i) lengths.insert(table.expand(table.group("play")[1], random).size());
  EXPECT_THAT(lengths, ElementsAre(1, 2, 3));
  EXPECT_THROW(table.group("sleep"), std::runtime_error);
}

TEST_F(Baby, WearsItsRecord) {
  BabyCharacter& boy = make(Rig::general, {.eye = 2, .hair = 6, .playsuit = "playsuit_4"});
  EXPECT_TRUE(boy.wears("hair_blond_b3") && boy.wears("eye_2") && boy.wears("playsuit_4"));
  // Taking a skin off leaves the field that names it alone, which is why the later `load()` puts
  // the playsuit back on. A skin that is not worn gives false.
  EXPECT_TRUE(boy.remove_skin("playsuit_4"));
  EXPECT_FALSE(boy.remove_skin("tiara"));
  EXPECT_FALSE(boy.wears("playsuit_4"));
  // The hair name is worked out anew from number 6 on loading: with no gender set it takes the `g`
  // form, where it had the `b` form before.
  boy.gender.reset();
  boy.load();
  EXPECT_TRUE(boy.wears("playsuit_4") && boy.wears("hair_blond_g3"));

  BabyCharacter& dressed = make(Rig::hub, {.gender = Gender::girl, .hair = 10});
  EXPECT_EQ(dressed.hair, "hair_ginger_g1");
  dressed.gender.reset();
  dressed.hair = "hair_black_b3";
  // With true, `load()` keeps the name written into `hair`; otherwise number 10 would bring back a
  // ginger one.
  dressed.load(true);
  EXPECT_TRUE(dressed.wears("hair_black_b3"));
  EXPECT_FALSE(dressed.wears("hair_ginger_g1"));
}

TEST_F(Baby, TheSetupPoseKeepsOnlyWhatTheFieldsName) {
  BabyCharacter& baby = make();
  baby.accessory = "hat_2";
  baby.sock_l = "socks_10l";
  baby.fever = true;
  // Added directly, so no field names it. It survives `load()` and the change of sequence, and
  // goes only when a sequence asks for the setup pose.
  baby.add_skin("lotion");
  baby.load();
  baby.set_sequence("toy_duck", {.loop = true});
  frame();
  EXPECT_TRUE(baby.wears("lotion") && slot(baby, "toy").attachment);
  // The toy belongs to the duck animation, not to a skin, so the next animation has to clear its
  // slot. The frame lets the new pose take effect first.
  baby.set_sequence("idle_normal");
  frame();
  EXPECT_FALSE(slot(baby, "toy").attachment);

  baby.set_sequence("idle_normal", {.to_setup = true});
  EXPECT_FALSE(baby.wears("lotion"));
  // The first three come from fields set above, the diaper from the fixture's default record, and
  // the eyes and hair from the record's own defaults.
  for (const char* skin : {"hat_2", "socks_10l", "fever", "diaper_3", "eye_1", "hair_black_b1"}) {
    EXPECT_TRUE(baby.wears(skin)) << skin;
  }
}

TEST_F(Baby, AStainKeepsItsAlphaAndIsItsOwn) {
  BabyCharacter& baby = make();
  BabyCharacter& other = make();
  // The mouth stain's setter takes only an alpha, so this field has to say which colour it applies
  // to.
  baby.mouth_stain = "dirt_mouth_pink";
  const std::tuple<void (BabyCharacter::*)(float), const char*, const char*> stains[] = {
      {&BabyCharacter::set_milk_stain_alpha, "dirt_mouth_white", "dirt_mouth"},
      {&BabyCharacter::set_mouth_stain_alpha, "dirt_mouth_pink", "dirt_mouth"},
      {&BabyCharacter::set_lotion_alpha, "lotion", "lotion_body"},
      {&BabyCharacter::set_rash_alpha, "rash", "rash"},
      {&BabyCharacter::set_fever_alpha, "fever", "fever"},
      {&BabyCharacter::set_poop_alpha, "poop", "poop"},
      {&BabyCharacter::set_pollen_stain_alpha, "pollen", "pollen_4_l"}};
  // The alpha is set before the skin is put on, so it has to be remembered and applied when the
  // skin arrives. The second baby gets the same skins and must stay at 1, which would fail if the
  // colour were written into shared data. White and pink use the same slot, one after the other.
  for (const auto& [set_alpha, skin, place] : stains) {
    (baby.*set_alpha)(0.5f);
    baby.add_skin(skin);
    other.add_skin(skin);
    EXPECT_EQ(baby.skeleton().color_of(slot(baby, place)).a, 0.5f) << skin;
    EXPECT_EQ(other.skeleton().color_of(slot(other, place)).a, 1) << skin;
  }
  // What was read from the files is shared all the same.
  baby.set_animation("hanging_start");
  other.set_animation("hanging_start");
  // Compares addresses, not contents: both babies must point at one and the same loaded animation.
  EXPECT_EQ(baby.get_current(), other.get_current());
}

TEST_F(Baby, CallsBackOnceAndKeepsThreeAnimations) {
  BabyCharacter& baby = make();
  int calls = 0;
  baby.set_sequence("eating", {.on_done = [&] { ++calls; }});
  // The callback must be silent at 950 ms and have come exactly once by 3.95 s, so a repeat in the
  // remaining time would fail too.
  wait(950ms);
  EXPECT_EQ(calls, 0);
  wait(3s);
  EXPECT_EQ(calls, 1);

  baby.set_animation("hanging_start", true, [&] { ++calls; });
  wait(2s);
  EXPECT_EQ(calls, 2);

  baby.set_animation_sequence(
      {.sequence = {{"lotion_start", "lotion", "lotion_end", "hanging_end"}},
       .anim_callback = [&] { baby.destroy(); }});
  // The list alone names four animations and others were played before it, yet the skeleton's data
  // holds three: earlier ones are let go as new ones come in.
  EXPECT_EQ(baby.skeleton().data().animations.size(), 3);
  frame();
  EXPECT_EQ(baby.get_current()->name, "lotion_start");
  // The callback destroys the baby after the last entry, so the reference must not be used from
  // here on. The handle turns empty instead, and shows that the end was reached.
  const Handle<BabyCharacter> handle = baby;
  EXPECT_TRUE(wait_until([&] { return !handle; }, 3s));
}

TEST_F(Baby, ALoopGoesOnUntilANewRequestEvenOneBetweenTwoEntries) {
  // Each is asked for in the gap before the loop's next entry, and must not be overridden by it.
  const std::pair<const char*, std::function<void(BabyCharacter&)>> requests[] = {
      {"an animation", [](BabyCharacter& baby) { baby.set_animation("toy_wait", true); }},
      {"a sequence", [](BabyCharacter& baby) { baby.set_sequence("touch_train", {.loop = true}); }},
      {"a list", [](BabyCharacter& baby) {
         baby.set_animation_sequence({.sequence = {{"toy_wait", "toy_wait"}}});
       }}};
  for (const auto& [what, request] : requests) {
    BabyCharacter& baby = make();
    baby.set_sequence("hanging_drop", {.loop = true});
    wait(3500ms);
    // An assertion, because a request made outside the gap would pass without testing anything.
    ASSERT_TRUE(wait_until([&] { return baby.running("next_anim"); }, 2s)) << what;
    request(baby);
    // The pending step must be gone as soon as the request returns; the check 100 ms later shows
    // that nothing else brings the old loop back.
    EXPECT_FALSE(baby.running("next_anim")) << what;
    const std::string asked = baby.get_current()->name;
    EXPECT_NE(asked, "hanging_drop") << what;
    wait(100ms);
    EXPECT_EQ(baby.get_current()->name, asked) << what;
    baby.destroy();
  }
}

TEST_F(Baby, SpeaksOnItsChannel) {
  Mixer& mixer = engine().mixer();
  BabyCharacter& baby = make();
  // A popup mutes the figure. The later list of exactly one sound also shows that the muted one
  // was not merely put off.
  baby.popup_active = true;
  baby.set_animation("toy_wait_start");
  wait(200ms);
  EXPECT_THAT(sounds(), IsEmpty());
  baby.popup_active = false;
  baby.set_animation("eating");
  wait(200ms);
  EXPECT_THAT(sounds(), ElementsAre(HasSubstr("eating_0")));
  // Eating makes its sound on some other channel; of the two animations, only the waiting one
  // occupies the baby's own, which is 32 by default.
  EXPECT_FALSE(mixer.busy(32));
  baby.set_animation("toy_wait_start");
  wait(200ms);
  EXPECT_TRUE(mixer.busy(32));

  BabyCharacter& in_hub = make(Rig::hub);
  in_hub.sound_channel = 29;
  in_hub.set_animation("toy_wait_start");
  wait(200ms);
  EXPECT_TRUE(mixer.busy(29));
  // The sound must stop with its baby and not play on after it is gone.
  in_hub.destroy();
  EXPECT_FALSE(mixer.busy(29));
}

// The pupil's shift is measured against the eye and projected on the finger's direction, so one
// expected number serves all four sides. It grows with the scale: 3 at full size, 1.5 at half.
TEST_F(Baby, PupilsTurnTowardTheFingerOnEverySide) {
  for (const auto& [rig, scale, travel] :
       {std::tuple{Rig::general, 1.f, 3.f}, std::tuple{Rig::hub, 0.5f, 1.5f}}) {
    BabyCharacter& baby = make(rig, {}, scale);
    const auto gaze = [&](const std::string& side) {
      return bone(baby, "pupil_" + side) - bone(baby, "eye_" + side);
    };
    for (const Vec2 toward : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) {
      baby.set_animation("idle_normal_1", true);
      const Vec2 finger = seat + Vec2{0, -112} + toward * 150.f;
      down(finger);
      EXPECT_NEAR(glm::dot(gaze("l"), toward), travel, 0.1f);
      EXPECT_NEAR(glm::dot(gaze("r"), toward), travel, 0.1f);
      up(finger);
      // Lifting the finger must bring the pupil back to the middle of the eye.
      EXPECT_LT(glm::length(gaze("l")), 0.01f);
    }
    baby.destroy();
  }
}

TEST_F(Baby, AStillFingerIsForgottenButATargetIsNot) {
  const LiveCounts before = engine().live();
  BabyCharacter& baby = make();
  baby.set_animation("idle_normal_1", true);
  down({20, 150});
  wait(800ms);
  // Moving by two pixels starts the count again. At 1.6 s the finger has been still for only 800
  // ms and is followed; at 1.9 s it has been still for 1.1 s and is forgotten.
  move({22, 150});
  wait(800ms);
  EXPECT_TRUE(baby.follow_eyes());
  wait(300ms);
  EXPECT_FALSE(baby.follow_eyes());
  up({22, 150});

  Node& spoon = stage().add_group({460, 158});
  down({20, 150});
  // The target is on the right and the finger on the left, so a shift to the right shows that the
  // target wins. Two seconds pass, longer than a still finger is remembered.
  baby.eyes_target = spoon;
  move({24, 150});
  wait(2s);
  EXPECT_GT(bone(baby, "pupil_l").x - bone(baby, "eye_l").x, 2.5f);

  // The target goes first, while the baby still refers to it. The live counts must then return to
  // where they began, so neither may leave anything behind.
  spoon.destroy();
  frame();
  baby.destroy();
  frame();
  EXPECT_EQ(engine().live(), before);
}

TEST_F(Baby, ATapOnAWishHandsTheLookToItsActivity) {
  const BabyRecord record{.eye = 2, .hair = 5, .diaper = 3};
  for (const ActivityInfo& wish : activities) {
    SCOPED_TRACE(wish.scene);
    // The game outlives each round, so an id left by the dress-up wish would spoil the check in
    // the next one.
    game.dressup_baby_id.reset();
    BabyCharacter& baby = make(Rig::hub, record, 0.5f);
    baby.id = 2;
    baby.add_speech_bubble(wish.activity);
    EXPECT_EQ(baby.bubble()->position(), Vec2(30, -60));
    EXPECT_EQ(baby.wears("diaper_3"), !wish.needs_playsuit);
    EXPECT_EQ(baby.full_diaper, wish.activity == Activity::care);

    BabyRecord expected = record;
    // Such a wish swaps the diaper for a playsuit that the record did not name. The expected
    // record therefore copies the one the baby chose, and `value()` throws if it chose none.
    if (wish.needs_playsuit) {
      EXPECT_TRUE(baby.wears(baby.playsuit.value()));
      expected.diaper.reset();
      expected.playsuit = baby.playsuit;
    }
    // One wish is tapped on its bubble and the others on the body, so both places are shown to
    // react.
    const bool on_bubble = wish.activity == Activity::doctor;
    tap(seat + (on_bubble ? Vec2{38, -66} : Vec2{0, -20}));
    ASSERT_TRUE(wait_for_scene(wish.scene, 1s));
    EXPECT_EQ(game.baby, expected);
    EXPECT_EQ(game.dressup_baby_id.value_or(0), wish.activity == Activity::dress_up ? 2 : 0);
    baby.destroy();
    // The next baby is put into the current scene, so the hub has to be that scene again.
    go_to(scene_names::hub);
  }
  EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(Baby, OnlyTheFirstTappedWishComesTrue) {
  const auto wishing = [&](float x, Activity activity) -> BabyCharacter& {
    BabyCharacter& baby = make(Rig::hub);
    baby.x = x;
    baby.add_speech_bubble(activity);
    return baby;
  };
  // This baby keeps its bubble but no longer reacts, so the first tap must not use up the one
  // choice.
  wishing(80, Activity::feeding).remove_bubble_touch();
  wishing(240, Activity::care);
  wishing(400, Activity::dress_up);

  tap({80, 240});
  // A press that ends in a cancel still counts as the choice. The dress-up tap after it must
  // change nothing: no id is stored and the sound is heard once.
  down({240, 240});
  cancel({240, 240});
  tap({400, 240});
  wait(2s);
  EXPECT_EQ(scene(), scene_names::care);
  EXPECT_FALSE(game.dressup_baby_id);
  EXPECT_EQ(std::ranges::count(sounds(), "sfx/snd_generic.ogg"), 1);
}

}  // namespace
}  // namespace nidrello
