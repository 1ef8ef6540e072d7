/*
 * Plays the sandwich close-up through the Breakfast driver and checks what it leaves on the plate
 * and on screen. The steps build on each other: open the close-up, choose a spread, rub it in, go
 * on to the fruits, choose one and lay its slices. Results are read from the list of pictures, by
 * name or by position.
 */
#include "scenes/feeding/breakfast.hpp"

namespace nidrello::feeding {
namespace {

/// The names of the sandwich's pictures, bottom to top.
std::string on_plate(const Breakfast& game) {
  std::string names;
  for (const SeenPicture& picture : game.pictures()) {
    const auto folder = picture.file.find("/sandwich/");
    // The 10 is the length of "/sandwich/", so /sandwich/jam.png adds "jam.png "; the space after
    // each name is why the expected strings end in one.
    if (folder != std::string::npos) names += picture.file.substr(folder + 10) + " ";
  }
  return names;
}

void reach_fruits(Breakfast& game) {
  game.open_close_up();
  game.choose(Spread::honey);
  game.rub();
  game.go_on_to_fruits();
}

TEST(Toast, EachSpreadAndFruitReachesThePlate) {
  const std::pair<Recipe, std::string> cases[] = {
      {{Spread::butter, Fruit::banana}, "butter.png banana.png "},
      {{Spread::chocolate, Fruit::strawberry}, "chocolate.png strawberry.png "},
      {{Spread::jam, Fruit::kiwi}, "jam.png kiwi.png "},
      {{Spread::honey, Fruit::apple}, "honey.png apple.png "},
  };
  // One game serves all four recipes, so each sandwich must be eaten before the next is compared.
  Breakfast game;
  for (const auto& [recipe, pictures] : cases) {
    game.make_sandwich(recipe);
    EXPECT_EQ(on_plate(game), "plate.png toast.png " + pictures);
    game.eat_sandwich();
  }
}

TEST(Toast, LeavingBringsASandwichOnlyOnceItIsFinished) {
  Breakfast game;
  reach_fruits(game);
  game.choose(Fruit::kiwi);
  game.carry_slice(0, {281, 130});
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::feeding));
  EXPECT_EQ(on_plate(game), "plate.png ");
  EXPECT_EQ(game.steps(), 0);

  reach_fruits(game);
  game.choose(Fruit::apple);
  game.lay_slices(Fruit::apple);
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::feeding));
  EXPECT_EQ(on_plate(game), "plate.png toast.png honey.png apple.png ");
}

TEST(Toast, RubbingAddsUpAndBeginsAnewWithEachDollop) {
  Breakfast game;
  game.open_close_up();
  game.rub();
  EXPECT_FALSE(game.sees("arrow_forward.png")) << "there is nothing to rub yet";

  game.choose(Spread::butter);
  game.rub(90);
  game.choose(Spread::jam);
  EXPECT_TRUE(game.find_pictures("toast_butter_2.png").empty());
  game.rub(50);
  EXPECT_NEAR(game.find_picture("toast_jam_2.png").value().alpha, 0.5f, 0.001f);
  EXPECT_TRUE(game.sees("hand.png"));
  // Rubbing 50 gave an alpha of 0.5, yet 50 + 51 = 101 is still short and 102 brings the arrow.
  // The butter's 90 must not count, or 90 + 50 would already have passed.
  game.rub(51);
  EXPECT_FALSE(game.sees("arrow_forward.png"));
  game.rub(1);
  EXPECT_TRUE(game.sees("arrow_forward.png"));
  EXPECT_FALSE(game.sees("hand.png"));

  // A dollop that is never rubbed in does not count.
  game.choose(Spread::honey);
  game.go_on_to_fruits();
  EXPECT_FALSE(game.sees("hand.png"));
  game.choose(Fruit::kiwi);
  game.lay_slices(Fruit::kiwi);
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::feeding));
  EXPECT_EQ(on_plate(game), "plate.png toast.png jam.png kiwi.png ");
}

TEST(Toast, ASliceFitsOnlyNearItsOwnSpot) {
  Breakfast game;
  reach_fruits(game);
  game.choose(Fruit::kiwi);
  const Vec2 spot{281, 130};
  // Each axis is measured on its own: 30 off in x or y alone misses, while 29 off in both fits,
  // though that is about 41 in a straight line.
  for (const Vec2 miss : {Vec2{251, 186}, spot + Vec2{30, 0}, spot - Vec2{0, 30}}) {
    game.carry_slice(0, miss);
    game.wait(400ms);
    EXPECT_TRUE(game.at("kiwi_1.png", game.on_board(0)));
  }
  game.carry_slice(0, spot + Vec2{29, 29});
  // A slice that fits snaps to the exact spot and no longer follows a drag.
  game.drag(spot, {100, 100});
  EXPECT_TRUE(game.at("kiwi_1.png", spot));
}

TEST(Toast, AHastyChildLosesNothing) {
  Breakfast game;
  reach_fruits(game);

  // The apple's turn in the round of hints comes while it answers this tap.
  game.wait(900ms);
  game.tap(game.where("/apple.png"));
  ASSERT_TRUE(game.wait_until([&] { return game.sees("apple_4.png"); }, 600ms));

  // Snatched while it is still coming up, and dropped.
  game.wait(330ms);
  game.drag(game.where("apple_4.png"), {60, 100});
  game.wait(600ms);
  EXPECT_TRUE(game.at("apple_4.png", game.on_board(3)));
}

}  // namespace
}  // namespace nidrello::feeding
