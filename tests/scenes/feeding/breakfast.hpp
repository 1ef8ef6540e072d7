/*
 * Plays the feeding minigame for the tests, from single drags up to a finished sandwich and the
 * way back to the hub. Breakfast enters by the hub, and its larger helpers are chains of smaller
 * ones, most of them ending in a wait for the animation. Making a sandwich passes through the
 * close-up scene and returns, so table() is of use only before and after it. Its end checks the
 * game for cleanliness.
 */
#pragma once

#include <algorithm>

#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/feeding/closeup/ingredients.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello::feeding {

inline constexpr Vec2 teapot{44, 206}, glass{157, 266}, cereal{78, 86}, milk{140, 90};
inline constexpr Vec2 spoon{259, 244}, tissue{436, 255}, toaster{340, 195}, plate{206, 293};
inline constexpr Vec2 over_bowl{240, 200}, face{250, 195};

/// A child at the feeding table, who finds the close-up's things by their pictures.
class Breakfast : public Harness {
 public:
  explicit Breakfast(const HarnessOptions& options = {}) : Harness(options) {
    EXPECT_TRUE(enter_from_hub(*this, Activity::feeding));
  }
  ~Breakfast() { expect_clean(*this); }

  /// Only while its scene is the current one.
  FeedingGame& table() {
    // In any other scene the cast throws std::bad_cast.
    return *dynamic_cast<MinigameScene<FeedingGame>&>(*engine().scenes().current()).content();
  }

  bool sees(std::string_view picture) const { return find_picture(picture).has_value(); }
  Vec2 where(std::string_view picture) const { return find_picture(picture).value().position; }
  bool at(std::string_view picture, Vec2 place) const {
    // Allows a distance of 1, and throws if the picture is not there at all.
    return in_circle(where(picture), place, 1);
  }

  long heard(std::string_view sound) const {
    // The dot ties the match to the end of the name: "_pour" counts feeding_tea_pour.ogg and every
    // other sound that ends so.
    const std::string file = std::string{sound} + ".";
    return std::ranges::count_if(sounds(),
                                 [&](const auto& it) { return it.find(file) != it.npos; });
  }

  // Five steps fill the bar: were the screen 480 wide, each would be 96.
  float steps() { return table().progress_bar().current_progress() / (edges().width() / 5); }
  const ScreenEdges& edges() { return app().game().screen; }

  /// Drags a tool, and waits until it has done its work.
  void use(Vec2 tool, Vec2 target) {
    drag(tool, target);
    // A tool at work keeps the input focus after the finger has lifted, so a free focus means it
    // is done.
    EXPECT_TRUE(wait_until([this] { return !engine().input().focus(); }, 6s));
    wait(1200ms);
  }

  void drink_tea() {
    // The glass has to be filled first; an empty one does not leave its place.
    use(teapot, glass);
    use(glass, face);
  }

  void fill_bowl() {
    use(cereal, over_bowl);
    use(milk, over_bowl);
  }

  void eat_spoonful() { use(where("/spoon.png"), {259, 200}); }

  // A bowl holds two spoonfuls, after which the spoon is gone.
  void eat_cereal() {
    fill_bowl();
    eat_spoonful();
    eat_spoonful();
  }

  void wipe(int moves = 150) {
    down(tissue);
    for (int i = 0; i < moves; ++i) move(face + Vec2{i % 2 * 10, 0});
    up(face);
    wait(1s);
  }

  void open_close_up() {
    tap(toaster);
    ASSERT_TRUE(wait_for_scene(scene_names::feeding_closeup, 1s));
    wait(1300ms);
  }

  void choose(Spread spread) {
    tap(where(closeup_picture(name_of(spread))));
    wait(600ms);
  }

  /// Each move adds 1 to the rubbing's measure.
  void rub(int moves = 102) {
    down({190, 160});
    // All moves go to one point, so it is their number and not the distance that counts.
    for (int i = 0; i < moves; ++i) move({290, 160});
    up({290, 160});
  }

  void go_on_to_fruits() {
    wait(300ms);
    tap(where("arrow_forward.png"));
    wait(1200ms);
  }

  static const FruitKind& kind_of(Fruit fruit) {
    // The fruit has to be in the list, since the result is dereferenced unchecked.
    return *std::ranges::find(fruits, fruit, &FruitKind::id);
  }

  void choose(Fruit fruit) {
    tap(kind_of(fruit).whole.place);
    wait(1200ms);
  }

  // Slices lie 70 apart, at x 130, 200, 270 and so on, and their height follows the screen's
  // bottom edge.
  Vec2 on_board(int slice) { return {130 + 70 * slice, edges().bottom - 50}; }
  // The finger ends 50 below the place because the slice is carried 50 above it.
  void carry_slice(int slice, Vec2 place) { drag(on_board(slice), place + Vec2{0, 50}); }

  void lay_slices(Fruit fruit) {
    int slice = 0;
    for (const SliceKind& kind : kind_of(fruit).slices) carry_slice(slice++, kind.spot);
    wait(400ms);
  }

  // Needs an empty plate, as the toaster does not open the close-up otherwise.
  void make_sandwich(Recipe recipe = {Spread::jam, Fruit::kiwi}) {
    open_close_up();
    choose(recipe.spread);
    rub();
    go_on_to_fruits();
    choose(recipe.fruit);
    lay_slices(recipe.fruit);
    tap(where("tick.png"));
    ASSERT_TRUE(wait_for_scene(scene_names::feeding, 1s));
    wait(800ms);
  }

  void eat_sandwich() { use(plate, face); }

  void win() {
    wait(1s);
    ASSERT_TRUE(sees("tick.png"));
    tap(where("tick.png"));
    EXPECT_TRUE(wait_for_scene(scene_names::hub, 4s));
  }
};

}  // namespace nidrello::feeding
