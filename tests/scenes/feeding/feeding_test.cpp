/*
 * Plays the feeding minigame with the Breakfast helper and checks progress, hints, sounds and
 * where things come to rest. Some tests play whole meals; others break off, repeat or disturb a
 * step and look for what must not change. Five steps win: tea, cereal, wiping, making the sandwich
 * and eating it. Wiping counts only after cereal, and eating needs a sandwich made, so the orders
 * tried keep to that. The last test touches at random and then still has to win.
 */
#include "scenes/feeding/bowl.hpp"
#include "scenes/feeding/breakfast.hpp"
#include "scenes/feeding/glass.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 narrowest{1024, 768}, widest{2200, 900};

TEST(Feeding, IsWonInAnyOrderOnAnyScreen) {
  const struct {
    Vec2 screen;
    std::string_view order;  // Tea, Cereal, Wipe, Make a sandwich, Eat it
  } cases[] = {{narrowest, "TCWME"}, {widest, "MTECW"}, {{1136, 640}, "MCWET"}, {widest, "TMECW"}};

  for (const auto& [screen, order] : cases) {
    SCOPED_TRACE(order);
    // A new game for each order, entered by the hub and checked when it ends.
    Breakfast game{{.screen = screen}};
    float done = 0;
    for (const char task : order) {
      EXPECT_FALSE(game.sees("tick.png"));
      if (task == 'T') game.drink_tea();
      if (task == 'C') game.eat_cereal();
      if (task == 'W') game.wipe();
      if (task == 'M') game.make_sandwich();
      if (task == 'E') game.eat_sandwich();
      EXPECT_NEAR(game.steps(), ++done, 0.02f) << task;
    }
    game.win();
  }
}

TEST(Feeding, SecondHelpingsAddNoStep) {
  Breakfast game;
  for (int helping = 0; helping < 2; ++helping) {
    // Cleared for each helping, so that one pour is expected both times.
    game.events.clear();
    game.drink_tea();
    EXPECT_EQ(game.heard("feeding_tea_pour"), 1);
    EXPECT_FALSE(game.table().glass().full());
    game.eat_cereal();
    EXPECT_FALSE(game.sees("/spoon.png"));
    game.make_sandwich();
    game.eat_sandwich();
    EXPECT_FALSE(game.sees("sandwich/toast.png"));
    // Tea, cereal, making and eating give 4; nothing was wiped, and the second round adds nothing.
    EXPECT_NEAR(game.steps(), 4, 0.01f);
  }
}

TEST(Feeding, OnlyMilkOnTheMouthCountsAsWiping) {
  Breakfast game;
  const BabyCharacter& baby = game.table().baby();
  game.wipe();
  EXPECT_EQ(game.steps(), 0);

  game.fill_bowl();
  EXPECT_FALSE(baby.wears("dirt_mouth_white"));
  game.eat_spoonful();
  game.wipe(60);
  EXPECT_TRUE(baby.wears("dirt_mouth_white"));
  // Rubbing adds up over separate wipes: the first 60 moves leave the stain, and 60 more take it
  // away.
  game.wipe(60);
  EXPECT_FALSE(baby.wears("dirt_mouth_white"));
  game.eat_spoonful();
  EXPECT_FALSE(baby.wears("dirt_mouth_white")) << "only a bowl's first spoonful stains";

  const float steps = game.steps();
  game.eat_cereal();
  game.wipe(70);
  EXPECT_TRUE(baby.wears("dirt_mouth_white"));
  // The new stain outlasts 70 moves, but not 70 + 15 = 85.
  game.wipe(15);
  EXPECT_FALSE(baby.wears("dirt_mouth_white"));
  EXPECT_EQ(game.steps(), steps);
}

// Once its fidget is over, the baby is ready to notice the handkerchief's being away again.
TEST(Feeding, AHandkerchiefHeldAwayFromTheFaceStirsTheBabyTimeAndAgain) {
  Breakfast game{{.debug = true}};
  game.down(tissue);
  // Entries from before the handkerchief was taken up are left out.
  std::size_t read = game.log().size();
  std::vector<Duration> fidgets;
  // Starts above the 900ms bound, so that the very first entry begins a fidget.
  Duration quiet = 1s;
  // 180 rounds of 100ms hold the handkerchief away for 18 seconds, time enough for the baby to
  // fidget, settle and fidget again.
  for (int i = 0; i < 180; ++i) {
    game.move(tissue + Vec2{-40.0f - i % 2 * 10, -30});
    game.wait(100ms);
    quiet += 100ms;
    for (; read < game.log().size(); ++read) {
      if (game.log()[read].find("anim: care_mg") == std::string::npos) continue;
      // The entries of one fidget follow each other closely.
      if (quiet >= 900ms) fidgets.push_back((i + 1) * 100ms);
      quiet = {};
    }
  }
  game.up(tissue);
  ASSERT_GE(fidgets.size(), 2u);
  // With steps of 100ms, the first fidget has to be noticed at 900, 1000 or 1100ms.
  EXPECT_NEAR(fidgets[0] / 1ms, 1000, 150);
}

TEST(Feeding, WhatIsNotNeededGoesBackUnused) {
  Breakfast game;
  game.drag(glass, face);
  EXPECT_TRUE(game.at("glass_4.png", glass)) << "an empty glass stays";

  // Tea, cereal, milk and a sandwich are made ready, so that each thing below can be picked up.
  game.use(teapot, glass);
  game.fill_bowl();
  game.make_sandwich();
  // The pours of the preparation must not count in the last check.
  game.events.clear();
  const struct {
    const char* picture;
    Vec2 home, target, rest;
  } cases[] = {
      {"/teapot.png", teapot, glass, teapot},        {"/musli.png", cereal, over_bowl, cereal},
      {"/milk.png", milk, over_bowl, milk},          {"/glass_1.png", glass, {60, 100}, glass},
      {"/spoon.png", spoon, {400, 100}, {259, 237}}, {"/toast.png", plate, {400, 270}, plate},
  };
  for (const auto& [picture, home, target, rest] : cases) {
    game.down(home);
    game.slide(home, target);
    EXPECT_FALSE(game.at(picture, home)) << picture;
    // Cancelled rather than lifted, so even a tool right over its target must do nothing and go
    // back.
    game.cancel(target);
    game.wait(600ms);
    // The spoon comes to rest at 259,237, a little above the point where it was touched; the
    // others return to where they were.
    EXPECT_TRUE(game.at(picture, rest)) << picture;
    EXPECT_EQ(game.engine().input().focus(), nullptr) << picture;
    // The spoon alone stays the active tool after being put back.
    EXPECT_EQ(game.table().active_tool.has_value(), home == spoon) << picture;
  }
  EXPECT_EQ(game.heard("_pour"), 0);
}

TEST(Feeding, NothingElseMovesWhileAToolIsAtWork) {
  Breakfast game;
  game.drag(cereal, over_bowl);
  // The cereal is still pouring after a second, so the milk must not leave its place.
  game.wait(1s);
  game.drag(milk, over_bowl);
  EXPECT_TRUE(game.at("/milk.png", milk));
  game.wait(3s);

  game.tap(toaster);
  // The teapot is taken up as the close-up opens and the finger is never lifted; it must be home
  // again on return.
  game.down(teapot);
  game.move({100, 100});
  ASSERT_TRUE(game.wait_for_scene(scene_names::feeding_closeup));
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::feeding));
  EXPECT_TRUE(game.at("/teapot.png", teapot));
}

TEST(Feeding, TheToasterWaitsForAnEmptyPlate) {
  Breakfast game;
  game.make_sandwich();
  game.tap(toaster);
  game.wait(1s);
  EXPECT_EQ(game.scene(), scene_names::feeding);
  game.eat_sandwich();
  // Its own ASSERT is the check here: the close-up has to open once the plate is empty.
  game.open_close_up();
}

/// Those that change their size within one period of the hints.
std::string bouncing(Breakfast& game) {
  const std::string names[] = {"musli",  "milk",    "handkerchief_pack_",
                               "teapot", "glass_1", "toaster1"};
  const auto height = [&](const std::string& name) {
    const auto seen = game.find_picture("/" + name + ".png");
    // A picture that is not there counts as 0 high. One missing throughout does not seem to
    // bounce, but one that appears midway would.
    return seen ? seen->size.y : 0;
  };
  std::map<std::string, std::pair<float, float>> ranges;
  // 100 samples, 50ms apart.
  for (Duration time{}; time < 5s; time += 50ms) {
    for (const std::string& name : names) {
      // The first sight of a name sets low to its height and high to 0; the max below raises high
      // at once.
      auto& [low, high] = ranges.try_emplace(name, height(name), 0).first->second;
      low = std::min(low, height(name));
      high = std::max(high, height(name));
    }
    game.wait(50ms);
  }
  std::string found;
  // A change of more than 2 counts. Names are joined without a separator in the map's alphabetical
  // order, so a single name means that nothing else moved.
  for (const auto& [name, range] : ranges) found += range.second - range.first > 2 ? name : "";
  return found;
}

TEST(Feeding, HintsLeadThroughTheMeal) {
  Breakfast game;
  game.wait(1s);
  EXPECT_EQ(bouncing(game), "musli");
  game.use(cereal, over_bowl);
  EXPECT_EQ(bouncing(game), "milk");
  game.use(milk, over_bowl);
  EXPECT_EQ(bouncing(game), "") << "the spoon is on offer";
  game.eat_spoonful();
  game.eat_spoonful();
  EXPECT_EQ(bouncing(game), "handkerchief_pack_");
  game.wipe();
  EXPECT_EQ(bouncing(game), "teapot");
  game.use(teapot, glass);
  // The full glass is carried away from the face and comes back unused, so the hint must stay with
  // it.
  game.use(glass, {60, 100});
  EXPECT_EQ(bouncing(game), "glass_1");
  game.use(glass, face);
  EXPECT_EQ(bouncing(game), "toaster1");
}

TEST(Feeding, TheTeapotWhistlesUntilTouchedButNotBehindTheCloseUp) {
  Breakfast game;
  const auto whistles = [&] {
    // Each call counts only the whistles of its own 6 seconds.
    game.events.clear();
    game.wait(6s);
    return game.heard("feeding_tea_steam") > 0;
  };
  EXPECT_TRUE(whistles());
  game.open_close_up();
  EXPECT_FALSE(whistles());
  game.back();
  EXPECT_TRUE(whistles());
  game.tap(teapot);
  game.wait(1s);
  EXPECT_FALSE(whistles());
}

TEST(Feeding, TheUtensilsSwingOnceAtATime) {
  Breakfast game;
  const Vec2 mitten{359, 80};
  game.tap(mitten);
  game.wait(3200ms);
  // The first swing is still going after 3200ms, so this tap is ignored. The next comes at 3350ms
  // and is heard, so a swing ends between the two.
  game.tap(mitten);
  EXPECT_EQ(game.heard("feeding_clutery"), 1);
  game.wait(150ms);
  game.tap(mitten);
  EXPECT_EQ(game.heard("feeding_clutery"), 2);
}

TEST(Feeding, ALaterVisitStartsAfresh) {
  Breakfast game;
  game.drink_tea();
  // Leaves milk in the bowl, which the next visit must not find.
  game.drag(milk, over_bowl);
  game.wait(1500ms);
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
  ASSERT_TRUE(enter_from_hub(game, Activity::feeding));
  EXPECT_EQ(game.steps(), 0);
  EXPECT_FALSE(game.table().bowl().milk_in());
  game.drink_tea();
  EXPECT_NEAR(game.steps(), 1, 0.01f);
}

TEST(Feeding, StaysWinnableWhateverIsTouched) {
  constexpr Vec2 places[] = {teapot, glass,     cereal, milk,       spoon,     tissue,    toaster,
                             plate,  over_bowl, face,   {259, 200}, {290, 80}, {420, 130}};
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    Breakfast game{{.seed = seed}};
    // Every other seed starts with a sandwich on the plate, so that the plate and a refusing
    // toaster are also played with.
    if (seed % 2 == 0) game.make_sandwich();
    Random random{seed};
    for (int i = 0; i < 250; ++i) {
      const FingerId finger = random.between(1, 2);
      game.down(random.pick(places), finger);
      for (int moves = random.between(0, 3); moves > 0; --moves)
        game.move(random.pick(places), finger);
      // Now and then the finger is not lifted, so later touches come while it is still down.
      if (random.between(0, 4) > 0) game.up(face, finger);
      game.wait(Duration{random.between(0, 250)});
      if (game.scene() == scene_names::feeding_closeup) {
        // Leaves the close-up again, so that the random touches go on at the table.
        game.back();
        ASSERT_TRUE(game.wait_for_scene(scene_names::feeding, 2s));
      }
    }
    // Either finger may still be down, so both are lifted, and the wait lets a tool at work
    // finish.
    game.up(face, 1);
    game.up(face, 2);
    game.wait(6s);
    if (game.scene() == scene_names::feeding_closeup) game.back();
    ASSERT_TRUE(game.wait_for_scene(scene_names::feeding, 2s));
    // A tool that kept the focus would block all that follows.
    ASSERT_EQ(game.engine().input().focus(), nullptr);

    game.drink_tea();
    // Random play may have left a bowl begun; up to two spoonfuls empty it before a new one is
    // filled.
    for (int left = 2; left > 0 && game.sees("/spoon.png"); --left) game.eat_spoonful();
    game.eat_cereal();
    game.wipe();
    // With a sandwich already there the toaster would not open the close-up, and make_sandwich()
    // would fail.
    if (!game.table().sandwich()) game.make_sandwich();
    game.eat_sandwich();
    game.win();
  }
}

}  // namespace
}  // namespace nidrello::feeding
