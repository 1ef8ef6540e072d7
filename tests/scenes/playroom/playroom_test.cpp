/*
 * Plays the playroom through a harness with taps, drags and waits, and judges the result by the
 * pictures on show, the progress bar, the sounds and the room's own state. Player adds the moves
 * this room needs. Its enter() fetches the scene whose content the other helpers read, so they
 * need a room that has been entered. The toy helpers wait until their play is over, which lets
 * tests chain them in any order. Origami leads through a second scene, the close-up, where an
 * animal is folded, given a face and brought back to the room.
 */
#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "scenes/playroom/origami.hpp"
#include "scenes/playroom/playroom_game.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello::playroom {
namespace {

constexpr Vec2 home = Rider::home;
constexpr Vec2 ball_seat{386, 181}, skate_seat{159, 207};
constexpr Vec2 ball{386, 215}, skate{130, 208}, shelf{118, 72};
constexpr Vec2 eye_1{164, 222}, eye_2{187, 211}, mouth{194, 245};
constexpr Vec2 chest{0, -40};  // From the baby's origin.

class Player : public Harness {
 public:
  explicit Player(const HarnessOptions& options = {}) : Harness(options) { enter(); }

  // The scene is fetched anew on each visit. It stays readable after the player has left, when its
  // content is null, and has_room() relies on that.
  void enter() {
    ASSERT_TRUE(enter_from_hub(*this, Activity::playroom));
    scene_ = dynamic_cast<MinigameScene<PlayroomGame>*>(engine().scenes().current());
  }

  bool has_room() const { return scene_->content() != nullptr; }
  PlayroomGame& room() const { return *scene_->content(); }
  BabyCharacter& baby() const { return room().baby(); }
  std::string animation() const { return baby().get_current()->name; }
  bool sees(std::string_view file) const { return find_picture(file).has_value(); }
  void tap_on(std::string_view file) { tap(find_picture(file).value().position); }
  // Both ends are shifted by the chest, so the finger grips the body while the baby's origin
  // travels from where it stands to the given point.
  void carry_baby(Vec2 to) { drag(baby().stage_position() + chest, to + chest, 4); }

  // A full bar is as wide as the screen and reads as 4, one step for each toy. A bar filled to a
  // quarter of the width reads as 1.
  float steps() {
    return room().progress_bar().current_progress() / app().game().screen.width() * 4;
  }

  // The ball's own picture is hidden while the baby sits on it, so seeing it proves that the seat
  // is empty.
  bool baby_is_home() const {
    return baby().stage_position() == home && baby().x_scale == 1 && baby().takes_touches() &&
           sees("baby_carpet_shadow.png") && sees("jumping_ball.png");
  }

  /// The channel of the first sound that the action starts.
  Channel channel_of(const Callback& action) {
    // The free channel has to be read before the action runs, because the sound that the action
    // starts is expected to take it.
    const Channel channel = engine().mixer().free_channel().value();
    action();
    return channel;
  }

  // The four toys, each from and to a baby at home

  void play_train() {
    tap_on("/train.png");
    // This outlasts both the ride and the rest after it, so the train can be sent off again at
    // once.
    wait(9100ms);
  }

  void play_skate() {
    tap(skate);
    wait(7100ms);
  }

  // The first tap seats the baby and makes the first bounce, and the loop adds two more. A tap
  // during a bounce does not count, hence the long waits. The baby stays on the ball afterwards,
  // so it is carried off to a point outside both seats, from where it glides home.
  void play_ball() {
    tap(ball);
    for (int i = 0; i < 2; ++i) {
      wait(1700ms);
      tap(ball_seat + chest);
    }
    wait(200ms);
    carry_baby({280, 150});
    wait(300ms);
  }

  void play_origami() {
    const Animal& animal = open_close_up();
    fold(animal);
    place(eye_1, animal.left_eye);
    place(eye_2, animal.right_eye);
    place(mouth, animal.mouth);
    press_tick(scene_names::playroom);
    wait(1s);
  }

  // The close-up

  const Animal& open_close_up(Vec2 opener = shelf) {
    tap(opener);
    EXPECT_TRUE(wait_for_scene(scene_names::playroom_closeup, 1s));
    // The animal is a random one, so ids are tried from 1 upwards until the blueprint on the
    // screen gives it away. The close-up has to be showing by then.
    int id = 1;
    while (!sees(fmt::format("blueprint_{}.png", animal_of(id).name))) ++id;
    return animal_of(id);
  }

  void swipe(float from, float to) {
    drag({340, from}, {340, to}, 2);
    wait(150ms);
  }

  // Folds alternate in direction: the first, third and so on run from y 250 to 70, those between
  // from 70 to 250. A swipe the wrong way makes no fold.
  void fold(const Animal& animal) {
    for (int i = 0; i < animal.folds; ++i) i % 2 == 0 ? swipe(250, 70) : swipe(70, 250);
  }

  // A piece is judged 50 less in y than the finger that holds it, so the finger lets go that much
  // beyond the target.
  void place(Vec2 piece, Vec2 at) { drag(piece, at + Vec2{0, 50}, 3); }

  // Serves both the close-up and the won room. The wait gives the tick time to come, as value()
  // throws while it is not on the screen.
  void press_tick(std::string_view next_scene) {
    wait(1100ms);
    tap_on("tick.png");
    EXPECT_TRUE(wait_for_scene(next_scene, 5s));
  }

 private:
  MinigameScene<PlayroomGame>* scene_ = nullptr;
};

TEST(Playroom, IsWonWithTheToysInAnyOrderOnEveryScreen) {
  constexpr auto train = &Player::play_train, board = &Player::play_skate,
                 hopper = &Player::play_ball, paper = &Player::play_origami;
  const std::pair<Vec2, std::array<void (Player::*)(), 4>> runs[] = {
      {{1024, 768}, {train, board, hopper, paper}},
      {{1600, 720}, {paper, board, train, hopper}},
      {{1136, 640}, {hopper, paper, train, board}},
  };
  for (const auto& [screen, toys] : runs) {
    SCOPED_TRACE(screen.x);
    Player game{{.screen = screen}};
    for (const auto toy : toys) {
      // Looked for before each toy, so the tick may not come until the fourth is done.
      EXPECT_FALSE(game.sees("tick.png"));
      (game.*toy)();
      EXPECT_TRUE(game.baby_is_home());
    }
    game.press_tick(scene_names::hub);
    EXPECT_FALSE(game.has_room());

    // A second visit starts from nothing: no progress, and no folded animal left over from the
    // first.
    game.enter();
    EXPECT_EQ(game.steps(), 0);
    EXPECT_FALSE(game.sees("mini_tint.png"));
    expect_clean(game);
  }
}

// A seat reaches 30 to each side, and the edge is already outside: 189 is exactly 30 from the
// skateboard's 159. It is a box and not a circle, since the later drop at {180, 230} is 21 and 23
// off, about 31 in a straight line, and still counts.
TEST(Playroom, TheBabyIsSeatedOnlyStrictlyInsideASeat) {
  Player game;
  for (const Vec2 outside : {Vec2{189, 200}, {160, 177}, {160, 150}, {416, 181}}) {
    game.carry_baby(outside);
    // A baby dropped outside a seat glides home and can't be grabbed until it gets there.
    EXPECT_FALSE(game.baby().takes_touches());
    game.wait(250ms);
    EXPECT_TRUE(game.baby_is_home());
  }
  EXPECT_EQ(game.steps(), 0);

  game.down(home + chest);
  game.move(Vec2{160, 150} + chest);
  EXPECT_EQ(game.animation(), "hanging_drop_start");
  // Inside the seat the baby snaps into place while the finger is still down, but the ride and its
  // step wait for the finger to lift.
  game.move(Vec2{180, 230} + chest);
  EXPECT_EQ(game.baby().position(), skate_seat);
  EXPECT_EQ(game.steps(), 0);
  game.up(Vec2{180, 230} + chest);
  game.wait(3100ms);
  EXPECT_GT(game.baby().stage_position().x, game.app().game().screen.right);
  game.wait(4s);
  EXPECT_TRUE(game.baby_is_home());
  game.play_skate();
  // Two rides have been made by now, and the toy still gives just one step.
  EXPECT_FLOAT_EQ(game.steps(), 1);
  expect_clean(game);
}

TEST(Playroom, ThreeBouncesEarnTheBallsStepAndNoMore) {
  Player game;
  game.carry_baby(ball_seat + Vec2{20, 20});
  EXPECT_FALSE(game.sees("jumping_ball.png"));
  game.wait(200ms);
  // One bounce is measured and not assumed, so the check below holds whatever share of the bar it
  // is worth.
  const float bounce = game.steps();
  game.tap(ball_seat + chest);
  EXPECT_EQ(game.steps(), bounce) << "a tap in the middle of a bounce";
  // In the middle of a bounce the skateboard can't take the baby. Once the ball rests it can, as
  // the test of the train shows.
  game.tap(skate);
  EXPECT_EQ(game.baby().position(), ball_seat);

  for (int i = 0; i < 4; ++i) {
    game.wait(1700ms);
    EXPECT_TRUE(game.animation().starts_with("ball_idle"));
    game.tap(ball_seat + chest);
  }
  // Five bounces have been made, the first and four in the loop, and three of them count.
  EXPECT_FLOAT_EQ(game.steps(), 3 * bounce);

  game.down(ball_seat + chest);
  // The pull of 40 is more than the seat's reach of 30, so the baby comes off.
  game.move(ball_seat + chest + Vec2{40, 0});
  EXPECT_TRUE(game.sees("jumping_ball.png"));
  EXPECT_TRUE(game.animation().starts_with("hanging"));
  expect_clean(game);
}

TEST(Playroom, TheTrainCountsOnlyWithTheBabyAtHomeAndRestsBetweenRides) {
  Player game;
  // Read before the first ride, because the picture moves with the train.
  const Vec2 parking = game.find_picture("/train.png")->position;
  game.tap(ball);
  game.tap(parking);
  game.wait(1s);
  EXPECT_GT(game.engine().particles().emitter("SmokeEmitter")->particle_count(), 0u);
  EXPECT_TRUE(game.baby().eyes_target);
  game.wait(7100ms);
  // This tap comes 8.1 s after the first, within the train's rest, so it must start nothing.
  game.tap(parking);
  game.wait(6s);
  EXPECT_NEAR(game.find_picture("/train.png")->position.x, parking.x, 0.01);
  EXPECT_FALSE(game.room().hint.train_cured);
  EXPECT_FALSE(game.sees("jumping_ball.png"));

  // The ride has left no toy in use, so the skateboard takes the baby off the ball.
  game.play_skate();
  EXPECT_TRUE(game.baby_is_home());
  game.tap(parking);
  // The flag is set by the tap itself and not at the end of the ride. That it was still false
  // above shows that the ride with the baby on the ball was not counted.
  EXPECT_TRUE(game.room().hint.train_cured);
  expect_clean(game);
}

TEST(Playroom, AToyTappedDuringTheGlideHomeKeepsTheBaby) {
  for (const auto& [toy, seat] : {std::pair{ball, ball_seat}, {skate, skate_seat}}) {
    Player game;
    game.carry_baby({280, 100});
    // Tapped with no wait after the drop, so the glide is still under way. A glide takes less than
    // 250 ms, so one that was not cancelled would have pulled the baby out of its seat by the time
    // of the check.
    game.tap(toy);
    game.wait(400ms);
    EXPECT_LT(distance(game.baby().stage_position(), seat), 4);
    EXPECT_GT(game.steps(), 0);
    expect_clean(game);
  }
}

TEST(Playroom, WinningOrLeavingInTheMiddleOfAnyPlayIsClean) {
  const std::function<void(Player&)> plays[] = {
      [](Player& game) { game.tap(skate); },
      [](Player& game) { game.tap(ball); },
      [](Player& game) { game.tap_on("/train.png"); },
      [](Player& game) {
        game.down(home + chest);
        game.move(skate_seat + chest);
      },
  };
  Player game;
  for (const auto& play : plays) {
    play(game);
    game.wait(700ms);
    // Called directly, which allows a win at any moment without finishing the toys.
    game.room().win_screen();
    // Taken right after the win. If the ride went on, the board would have moved by the time of
    // the comparison.
    const float board = game.room().skate().x;
    game.wait(2500ms);
    EXPECT_TRUE(game.baby_is_home());
    EXPECT_EQ(game.room().skate().x, board);
    ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 2s));

    game.enter();
    play(game);
    game.wait(700ms);
    game.back();
    ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
    EXPECT_FALSE(game.has_room());
    // Long enough for whatever the play had still scheduled to come due while its room is gone.
    game.wait(9s);
    game.enter();
  }
  expect_clean(game);
}

TEST(Playroom, ARideGoesOnUnheardBeneathTheCloseUp) {
  Player game;
  const Mixer& mixer = game.engine().mixer();
  // The train's step is earned here, so the second ride below adds nothing and the final count of
  // 2 is the train and the skateboard.
  game.play_train();
  const Channel rattle = game.channel_of([&] { game.tap_on("/train.png"); });
  game.carry_baby(skate_seat);
  game.open_close_up({58, 62});
  game.wait(100ms);
  ASSERT_TRUE(mixer.playing(rattle));
  EXPECT_EQ(mixer.volume(rattle), 0);

  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::playroom, 1s));
  game.wait(200ms);
  EXPECT_EQ(mixer.volume(rattle), 1);
  EXPECT_TRUE(game.baby().is_inside(game.room().skate()));
  game.wait(8s);
  EXPECT_TRUE(game.baby_is_home());
  EXPECT_FLOAT_EQ(game.steps(), 2);
  // Leaving the close-up with nothing folded puts no animal in the room.
  EXPECT_FALSE(game.sees("mini_tint.png"));
  expect_clean(game);
}

TEST(Playroom, HintsPointAtWhatIsLeftAndNeverSwallowATap) {
  Player game;
  game.play_train();
  game.play_ball();
  // With the train and the ball done, the skateboard is among the toys left, and its hint makes it
  // swell. Once it has been ridden its scale has to stay at 1.
  EXPECT_TRUE(game.wait_until([&] { return game.room().skate().x_scale > 1.1f; }, 6s));
  game.play_skate();
  EXPECT_FALSE(game.wait_until([&] { return game.room().skate().x_scale != 1; }, 6s));

  game.tap(shelf);
  // The hint timer is fired by hand between the tap and the opening of the close-up, where a hint
  // could get in the way of the tap.
  for (int i = 0; i < 20; ++i) game.room().on_hint_time();
  game.frame();
  EXPECT_TRUE(game.wait_for_scene(scene_names::playroom_closeup, 1s));
  expect_clean(game);
}

TEST(Playroom, WildTouchesLeaveItWinnable) {
  for (const std::uint64_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    Player game{{.seed = seed}};
    // The touches depend on the seed alone, so a failing run can be repeated.
    Random random{seed};
    const Vec2 spots[] = {home + chest,       ball,       skate, ball_seat + chest,
                          skate_seat + chest, {450, 275}, shelf};
    for (int i = 0; i < 400; ++i) {
      game.touch(static_cast<TouchPhase>(random.between(0, 3)), random.pick(spots),
                 random.between(1, 2));
      game.wait(random.between(0, 3) * 50ms);
      // Touches go on inside the close-up too, which is left about one time in six.
      if (game.scene() == scene_names::playroom || random.between(0, 5) > 0) continue;
      game.back();
      game.wait(700ms);
    }
    // A finger still down could go on holding the baby, so both are lifted before the room is
    // given time to settle.
    for (const FingerId finger : {1, 2}) game.up({300, 20}, finger);
    game.wait(1s);
    if (game.scene() != scene_names::playroom) game.back();
    game.wait(10s);
    // The baby may be sitting on the ball, which it does not leave by itself.
    game.carry_baby({280, 150});
    game.wait(300ms);
    ASSERT_TRUE(game.baby_is_home());

    game.play_train();
    game.play_skate();
    game.play_ball();
    game.play_origami();
    game.press_tick(scene_names::hub);
    expect_clean(game);
  }
}

TEST(Origami, EveryAnimalComesBackInItsColourWithItsEyesAndCountsOnce) {
  Player game;
  std::set<std::string> made;
  std::string previous;
  // An animal is drawn at random on each visit, so the loop goes on until all three have been
  // made, with 12 visits as the limit.
  for (int visit = 0; made.size() < 3 || visit < 3; ++visit) {
    ASSERT_LT(visit, 12);
    const Vec2 openers[] = {{39, 251}, {64, 208}, {156, 75}};
    const Animal& animal = game.open_close_up(openers[visit % 3]);
    // The exchange stores this animal's name and returns the one before, so the same animal may
    // not come twice running.
    EXPECT_NE(animal.name, std::exchange(previous, animal.name));
    made.insert(animal.name);

    // Odd visits put each eye in the other's place and leave with the back button, even ones leave
    // by the tick. Both ways out must keep the finished animal.
    const bool swapped = visit % 2 == 1;
    game.fold(animal);
    game.place(mouth, animal.mouth);
    game.place(eye_2, swapped ? animal.left_eye : animal.right_eye);
    game.place(eye_1, swapped ? animal.right_eye : animal.left_eye);
    game.tap({170, 48});  // The top crayon, after the tick has come.
    game.wait(600ms);
    swapped ? game.back() : game.tap_on("tick.png");
    ASSERT_TRUE(game.wait_for_scene(scene_names::playroom, 1s));
    game.wait(2100ms);

    // The new animal takes the place of the last one, and only the first earns a step.
    EXPECT_EQ(game.find_pictures("mini_tint.png").size(), 1u);
    EXPECT_TRUE(game.sees(animal.picture(swapped ? "mini_eyes_2.png" : "mini_eyes.png")));
    const Bitmap screen = game.engine().capture();
    const auto turquoise = [&](float y) {
      const Color seen = game.pixel(screen, {63, y});
      return seen.g > seen.r + 0.4f;
    };
    // The animals differ in shape, so it is enough that one of three heights shows the colour.
    EXPECT_TRUE(std::ranges::any_of(std::array{198.0f, 203.0f, 208.0f}, turquoise)) << animal.name;
    EXPECT_FLOAT_EQ(game.steps(), 1);
  }
  expect_clean(game);
}

TEST(Origami, EachCrayonPaintsTheColourItShows) {
  Player game;
  game.open_close_up();
  for (int i = 1; i <= 8; ++i) {
    const auto place = static_cast<float>(i);
    // The crayons fan out in two groups of four, each turned 17 further than the last, from 33 for
    // the first to -86 for the eighth. The point tapped is on the wax, found by turning one offset
    // about the crayon's pivot.
    const Vec2 pivot = (i <= 4 ? Vec2{45, 80} : Vec2{80, 60}) + place * Vec2{5, -3};
    const Vec2 wax = pivot + rotated({-13.5f, 74}, 50 - 17 * place);
    game.tap(wax);
    game.wait(600ms);
    const Bitmap screen = game.engine().capture();
    // The crayon and the paper are both compared with the expected colour. The colours are
    // numbered the other way round, so the first crayon has colour 8.
    for (const Color seen : {game.pixel(screen, wax), game.pixel(screen, {300, 140})}) {
      const Color expected = color_of(9 - i);
      EXPECT_NEAR(seen.r, expected.r, 0.08) << i;
      EXPECT_NEAR(seen.g, expected.g, 0.08) << i;
      EXPECT_NEAR(seen.b, expected.b, 0.08) << i;
    }
  }
}

TEST(Origami, WrongSwipesAndMisplacedPiecesChangeNothing) {
  Player game;
  const Animal& animal = game.open_close_up();
  const auto place_of = [&](const char* file) { return game.find_picture(file)->position; };
  const Vec2 eye_home = place_of("eye_2.png");
  // Either eye fits either place, so it is the unfolded paper that keeps this one from being
  // placed.
  game.place(eye_2, animal.left_eye);
  EXPECT_EQ(place_of("eye_2.png"), eye_home);

  for (const auto& [from, to] : {std::pair{70.0f, 250.0f}, {200, 60}, {250, 120}})
    game.swipe(from, to);
  EXPECT_TRUE(game.sees("_1_tint.png"));
  // This swipe goes slightly past 200 and 120, the ends at which two swipes above fell short. It
  // and the next run the same way, so together they make one fold, as the second fold needs the
  // opposite direction.
  game.swipe(201.25f, 118.75f);
  game.swipe(250, 70);
  EXPECT_TRUE(game.sees("_2_tint.png"));
  EXPECT_EQ(game.find_pictures("_tint.png").size(), 1u);
  game.swipe(70, 250);
  // These are more swipes than the animal still needs, and the surplus does no harm.
  game.fold(animal);
  EXPECT_FALSE(game.sees("arrow.png"));

  // A drop 29 off in both directions still snaps to the exact spot.
  game.place(eye_1, animal.left_eye + Vec2{-29, 29});
  EXPECT_EQ(place_of("eye_1.png"), animal.left_eye);
  const Vec2 overlap = (animal.left_eye + animal.right_eye) / 2.0f;
  // The misses are a place already taken, the point halfway between the eyes, and one exactly 30
  // off, where the reach has ended.
  for (const Vec2 miss : {animal.left_eye, overlap, animal.right_eye + Vec2{30, 0}}) {
    game.place(eye_2, miss);
    game.wait(350ms);
    EXPECT_EQ(place_of("eye_2.png"), eye_home);
  }
  game.place(mouth, animal.mouth);
  game.wait(400ms);
  // Two of the three pieces are in place, which is not enough for the tick.
  EXPECT_FALSE(game.sees("tick.png"));
  expect_clean(game);
}

}  // namespace
}  // namespace nidrello::playroom
