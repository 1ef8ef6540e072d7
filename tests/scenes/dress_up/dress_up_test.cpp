/*
 * Dresses a baby by dragging playsuits, socks and hats onto it, and checks what it wears, what is
 * left to take and when the tick shows. The fixture holds a Harness that a test starts through
 * open(), or by way of the hub when the hub's own baby matters. Things not yet worn are found as
 * pictures by their file names, while worn ones are asked of the baby as skins. Some tests drop
 * things wide, take off two at once, leave early or touch at random, to see that the basket and
 * the box still offer just one thing.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/dress_up/closet.hpp"
#include "scenes/dress_up/dress_up_game.hpp"
#include "scenes/hub/hub_scene.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello::dress_up {
namespace {

constexpr Vec2 closet{77, 120};
constexpr Vec2 box{62, 222};
constexpr Vec2 belly{240, 240};
constexpr Vec2 head{238, 130};
constexpr Vec2 left_foot{190, 280};
constexpr Vec2 right_foot{282, 280};
// A drop here meets neither the belly, a foot nor the head.
constexpr Vec2 nowhere{400, 30};
constexpr Vec2 tick{484, 280};

// GoogleTest makes a new fixture for each test, so every test has its own game. TearDown runs
// while that game still exists, also after a failed ASSERT in the test body.
class DressUp : public testing::Test {
 protected:
  void TearDown() override { expect_clean(game); }

  // The baby has to be set before the scene is entered. The wait lets the opening glide end and
  // the first sock arrive.
  void open() {
    ASSERT_TRUE(game.start());
    game.app().game().baby = BabyRecord{Gender::girl, 2, 5, 3};
    ASSERT_TRUE(game.go_to(scene_names::dress_up));
    game.wait(3s);
  }

  BabyCharacter& baby() {
    return dynamic_cast<MinigameScene<DressUpGame>&>(*game.engine().scenes().current())
        .content()
        ->baby();
  }

  /// Out of the closet, and held there.
  void pull_playsuit(Vec2 to) {
    // The first move goes 11 straight down, which takes the playsuit out; a sideways drag on the
    // closet scrolls it instead, as scroll_to_next() does.
    game.down(closet);
    game.move(closet + Vec2{0, 11});
    game.slide(closet + Vec2{0, 11}, to);
  }

  void drop_playsuit(Vec2 at) {
    pull_playsuit(at);
    game.up(at);
  }

  void scroll_to_next() {
    // From x 107 to x 7 is 100 to the left, the distance between two items.
    game.drag(closet + Vec2{30, 0}, closet - Vec2{70, 0});
    game.wait(200ms);
  }

  std::vector<SeenPicture> loose(std::string_view kind) const {
    auto pictures = game.pictures();
    std::erase_if(pictures, [&](const SeenPicture& picture) {
      // Compares from after the last slash. Without a slash rfind gives npos, and npos + 1 wraps
      // to 0, so the whole name is compared.
      return !picture.file.substr(picture.file.rfind('/') + 1).starts_with(kind);
    });
    return pictures;
  }

  /// Gives the sock's number.
  int drop_sock(Vec2 at) {
    // Copied, because the vector from loose() does not outlive this line. at(0) throws if the
    // basket has no sock, so callers wait for the next one first.
    const SeenPicture sock = loose("socks_").at(0);
    game.drag(sock.position, at);
    return skin_number(sock.file);
  }

  bool tick_shown() const {
    const auto picture = game.find_picture("ui/tick.png");
    // The picture may be there and yet out of view, so it counts as shown only above y 320.
    return picture && picture->position.y < 320;
  }

  long times_heard(std::string_view name) const {
    return std::ranges::count(game.sounds(), "sfx/" + std::string{name} + ".ogg");
  }

  glm::vec3 mean_colour(Vec2 centre) {
    const Bitmap screen = game.engine().capture();
    glm::vec3 sum{};
    for (int x = -20; x < 20; ++x) {
      for (int y = -20; y < 20; ++y) {
        const Color colour = game.pixel(screen, centre + Vec2{x, y});
        sum += glm::vec3{colour.r, colour.g, colour.b};
      }
    }
    // The loops take 40 * 40 = 1600 pixels around the centre.
    return sum / 1600.0f;
  }

  Harness game;
};

TEST(Closet, SnapsToTheNearestItemAndOnATieToTheEarlier) {
  // Items rest 100 apart, from -24 to -924. -74 is 50 from both -24 and -124 and goes to the
  // earlier; -75 is nearer to -124. 60 and -1100 lie beyond the ends and are held to the first and
  // the last.
  constexpr std::pair<float, float> cases[] = {{60, -24},    {-74, -24},   {-75, -124},
                                               {-574, -524}, {-880, -924}, {-1100, -924}};
  for (const auto& [from, to] : cases) EXPECT_EQ(snap_position(from), to) << from;
}

TEST_F(DressUp, TheHubsBabyComesBackInItsOutfit) {
  ASSERT_TRUE(enter_from_hub(game, Activity::dress_up));
  const int slot = game.app().game().dressup_baby_id.value();
  // Copies, since this scene's baby is gone by the time the hub's is compared.
  const auto eye = baby().eye;
  const auto hair = baby().hair;
  game.wait(3s);

  // Six scrolls bring up item 7, which is worn as skin 8.
  for (int item = 1; item < 7; ++item) scroll_to_next();
  drop_playsuit(belly);
  const int left = drop_sock(left_foot);
  game.wait(1s);
  const int right = drop_sock(right_foot);
  game.drag(box, head);
  game.wait(500ms);
  game.tap(tick);
  game.wait(1s);
  EXPECT_FALSE(tick_shown());
  // Once the tick is tapped, the back key and a touch on the playsuit must change nothing: the
  // outfit is settled.
  game.back();
  game.tap(belly);
  game.wait(1s);
  EXPECT_EQ(game.scene(), scene_names::dress_up);

  ASSERT_TRUE(game.wait_for_scene(scene_names::hub));
  game.wait(10s);
  const BabyCharacter& back = dynamic_cast<HubScene&>(*game.engine().scenes().current()).baby(slot);
  for (const std::string& skin : {playsuit_skin(8), sock_skin(left, Foot::left),
                                  sock_skin(right, Foot::right), hat_skin(1), *eye, *hair})
    EXPECT_TRUE(back.wears(skin)) << skin;
  // A playsuit takes the diaper's place, so the hub's baby must come without one.
  EXPECT_FALSE(back.diaper);
}

TEST_F(DressUp, EveryPlaysuitLooksOnTheBabyAsItDidInTheHand) {
  open();
  // Items 7 and 8 are worn as skins 8 and 7; the others keep their number.
  const int skins[] = {1, 2, 3, 4, 5, 6, 8, 7, 9, 10};
  for (int item = 1; item <= playsuit_count; ++item) {
    SCOPED_TRACE(item);
    pull_playsuit(belly);
    // Has to be measured before the lift, while the playsuit is still a picture under the finger.
    const glm::vec3 in_hand = mean_colour(belly - Vec2{0, 10});
    game.up(belly);
    EXPECT_EQ(baby().playsuit, playsuit_skin(skins[item - 1]));
    game.wait(4s);
    EXPECT_LT(glm::distance(mean_colour(belly), in_hand), 0.12f);
    EXPECT_TRUE(tick_shown());

    // A touch on the worn playsuit takes it back into the hand as its picture; let go 3 away in
    // both directions, it is worn again.
    game.down(belly);
    EXPECT_EQ(loose("clothes_").back().file, playsuit_picture(item));
    game.move(belly + Vec2{3, 3});
    game.up(belly + Vec2{3, 3});
    EXPECT_TRUE(baby().wears(playsuit_skin(skins[item - 1])));
    scroll_to_next();
  }
}

TEST_F(DressUp, TheTickComesAndGoesWithThePlaysuit) {
  open();
  // Around the belly at 240,240 these miss by 32 to the left, 28 to the right, 40 up and 60 down,
  // and each playsuit falls.
  for (const Vec2 edge : {Vec2{208, 240}, {268, 240}, {240, 200}, {240, 300}}) drop_playsuit(edge);
  game.wait(500ms);
  EXPECT_EQ(times_heard("care_fall"), 4);
  EXPECT_FALSE(baby().playsuit);
  EXPECT_FALSE(tick_shown());

  for (int round = 1; round <= 2; ++round) {
    drop_playsuit(belly);
    game.tap(belly);  // Too soon: the tick is still on its way.
    game.wait(400ms);
    // Touches on the head and a foot must leave the playsuit on; only the belly takes it off.
    game.tap(head);
    game.tap(left_foot);
    EXPECT_TRUE(baby().wears("playsuit_1"));
    EXPECT_FALSE(baby().wears("diaper_3"));
    EXPECT_TRUE(tick_shown());
    EXPECT_EQ(times_heard("all_tick"), round);

    game.tap(belly);
    game.wait(10s);
    EXPECT_FALSE(baby().wears("playsuit_1"));
    EXPECT_TRUE(baby().wears("diaper_3"));
    EXPECT_FALSE(tick_shown());
  }
}

TEST_F(DressUp, SocksMoveFromFootToFootWhileTheBasketKeepsItsOwn) {
  open();
  const int id = drop_sock(left_foot);
  EXPECT_TRUE(baby().wears(sock_skin(id, Foot::left)));
  game.wait(1s);
  // The next sock already lies in the basket; its place is kept to show that the thrown one
  // neither joins nor moves it.
  const Vec2 waiting = loose("socks_").at(0).position;

  game.drag(left_foot, right_foot);
  EXPECT_FALSE(baby().wears(sock_skin(id, Foot::left)));
  EXPECT_TRUE(baby().wears(sock_skin(id, Foot::right)));

  game.drag(right_foot, nowhere);
  game.wait(10s);
  EXPECT_FALSE(baby().wears(sock_skin(id, Foot::right)));
  ASSERT_EQ(loose("socks_").size(), 1u);
  EXPECT_EQ(loose("socks_")[0].position, waiting);
}

TEST_F(DressUp, TwoSocksTakenOffTogetherBringNoNewOne) {
  open();
  drop_sock(left_foot);
  game.wait(1s);
  const int id = drop_sock(right_foot);
  game.wait(1s);

  game.drag(left_foot, nowhere, 2);
  game.down(right_foot);
  game.wait(1s);
  // The second sock was held for a second while the first fell; it must still be in the hand to go
  // on the other foot.
  game.slide(right_foot, left_foot);
  game.up(left_foot);
  EXPECT_TRUE(baby().wears(sock_skin(id, Foot::left)));
  // One sock came at the opening and one after each of the two put on, which makes 3; a fourth
  // would be the unwanted one.
  EXPECT_EQ(times_heard("all_whoosh_out"), 3);
}

TEST_F(DressUp, HatsComeInTurnReplaceEachOtherAndComeOff) {
  open();
  // Goes one past the last hat, so the turn is seen to come round: offer 0 gives hat 1, and offer
  // hat_count gives hat 1 again.
  for (int offer = 0; offer <= hat_count; ++offer) {
    game.drag(box, head);
    game.wait(250ms);
    for (int id = 1; id <= hat_count; ++id)
      EXPECT_EQ(baby().wears(hat_skin(id)), id == offer % hat_count + 1) << offer << ' ' << id;
  }

  // Let go still on the head, the hat goes back on.
  game.drag(head, head + Vec2{10, 10});
  EXPECT_TRUE(baby().wears("hat_1"));
  game.drag(head, nowhere);
  game.wait(10s);
  EXPECT_FALSE(baby().wears("hat_1"));
  ASSERT_EQ(loose("acessories_").size(), 1u);
  // The hat thrown away does not return to the box, which still offers the one after it.
  EXPECT_EQ(skin_number(loose("acessories_")[0].file), 2);
}

TEST_F(DressUp, NoScrambleLeavesTheBasketOrTheBoxEmpty) {
  open();
  // The fixed seed gives the same choices on every run.
  Random random{7};
  const Vec2 places[] = {box, head, left_foot, right_foot, belly, nowhere};
  for (int round = 0; round < 8; ++round) {
    for (int step = 0; step < 50; ++step) {
      const auto socks = loose("socks_");
      const Vec2 to = random.pick(places);
      game.down(!socks.empty() && random.coin() ? random.pick(socks).position
                                                : random.pick(places));
      game.move(to);
      game.wait(random.between(0, 3) * 50ms);
      // Half lifts and half cancellations, as a touch may also be taken away by the system.
      game.touch(random.coin() ? TouchPhase::ended : TouchPhase::cancelled, to);
    }
    game.wait(2s);
    ASSERT_EQ(loose("socks_").size(), 1u) << round;
    ASSERT_EQ(loose("acessories_").size(), 1u) << round;
    const int hat = skin_number(loose("acessories_")[0].file);
    game.drag(box, head);
    EXPECT_TRUE(baby().wears(hat_skin(hat)));
    // Being there is not enough: the hat and the sock on offer must also still go on the baby.
    EXPECT_TRUE(baby().wears(sock_skin(drop_sock(left_foot), Foot::left)));
  }
}

TEST_F(DressUp, TheFurnitureAnswersTouches) {
  open();
  const auto drawer_width = [&] { return game.find_picture("drawer_4.png")->size.x; };
  game.tap({395, 120});
  // The drawer is 60 wide at rest and a tenth more after the tap. The next touch brings it back,
  // even when cancelled elsewhere.
  EXPECT_NEAR(drawer_width(), 66, 0.01);
  game.down({395, 120});
  game.cancel(nowhere);
  EXPECT_NEAR(drawer_width(), 60, 0.01);

  for (const char* shown : {"drawer_8.png", "drawer_7.png"}) {
    game.tap({469, 131});
    EXPECT_TRUE(game.find_picture(shown));
    // Still seven, so the new picture takes the old one's place instead of lying over it.
    EXPECT_EQ(loose("drawer_").size(), 7u);
  }

  game.tap({340, 100});
  // Comes while the mirror is still answering the first tap, and so makes no sound.
  game.tap({340, 100});
  EXPECT_EQ(times_heard("dress_mirror"), 1);
  game.wait(700ms);
  game.tap({340, 100});
  EXPECT_EQ(times_heard("dress_mirror"), 2);

  game.tap({390, 205});
  game.wait(100ms);
  EXPECT_GT(game.find_picture("pillow_2.png")->size.x, 112);
  game.wait(1200ms);
  EXPECT_NEAR(game.find_picture("pillow_2.png")->size.x, 110, 0.01);
}

TEST_F(DressUp, LeavingDuringTheOpeningGlideThrowsNoSockAndTheNextVisitIsFresh) {
  ASSERT_TRUE(game.go_to(scene_names::dress_up));
  game.wait(300ms);
  game.drag(box, head);
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub));
  game.wait(3s);
  // A sock that was due when the scene was left must not be thrown afterwards.
  EXPECT_EQ(times_heard("all_whoosh_out"), 0);

  ASSERT_TRUE(game.go_to(scene_names::dress_up));
  game.wait(300ms);
  EXPECT_FALSE(baby().accessory);
  scroll_to_next();  // It cuts the glide short; the basket must start all the same.
  game.wait(3s);
  EXPECT_EQ(loose("socks_").size(), 1u);
}

}  // namespace
}  // namespace nidrello::dress_up
