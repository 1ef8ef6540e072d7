/*
 * Plays the care activity and its diaper close-up through touches at fixed points, and checks
 * pictures, sounds, progress and game state. Player goes in by way of the hub as it is built, so a
 * test starts with a fresh activity; do_task() then carries out one of five tasks, and the tick
 * appears once all five are done. The close-up is a scene of its own whose result comes back to
 * the activity. The waits between steps matter: a tool still falling or a drink still running
 * changes what the next touch does.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "playtest/random_player.hpp"
#include "scenes/care/care_game.hpp"
#include "scenes/care/diaper_close_up.hpp"
#include "scenes/care/particle_presets.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "support/expect_clean.hpp"
#include "support/hub.hpp"

namespace nidrello::care {
namespace {

constexpr Vec2 pacifier{117, 190}, duck{51, 177}, rattle{343, 239}, stick{328, 274};
constexpr Vec2 teddy{85, 222}, cube{88, 200}, bottle{153, 244}, tissue{409, 232};
constexpr Vec2 lower_drawer{92, 262}, upper_drawer{119, 230}, diaper{240, 260};
constexpr Vec2 mouth{240, 188}, teat{268, 171}, lap{235, 230}, wall{420, 80};
constexpr Vec2 left_tape{67, 152}, right_tape{420, 160}, sponge{50, 120};

/// Plays as a child does, having come by the hub.
class Player : public Harness {
 public:
  explicit Player(const HarnessOptions& options = {}) : Harness(options) { enter(); }

  void enter() {
    EXPECT_TRUE(enter_from_hub(*this, Activity::care));
    // The cast is unchecked and needs the care scene to be current. Tests use the pointer after
    // leaving the activity too, when the scene remains and its content is gone.
    scene_ = static_cast<MinigameScene<CareGame>*>(engine().scenes().current());
    wait(400ms);
  }

  bool built() const { return scene_->content() != nullptr; }
  CareGame& care() const { return *scene_->content(); }
  BabyCharacter& baby() const { return care().baby(); }
  // Each of the five tasks adds a fifth of the screen's width to the bar: at a width of 1000, a
  // progress of 400 reads as 2.
  float steps_done() {
    return care().progress_bar().current_progress() / (app().game().screen.width() / 5);
  }

  std::size_t count(std::string_view picture) const { return find_pictures(picture).size(); }
  bool playing(std::string_view name) const { return baby().get_current()->name.starts_with(name); }
  long heard(const std::string& name) const {
    return std::ranges::count(sounds(), "sfx/" + name + ".ogg");
  }

  /// In one move, so that no zone on the way can take it.
  void carry(Vec2 from, Vec2 to, Duration rest = 800ms) {
    drag(from, to, 1);
    // The rest lets a fall or the baby's reaction play out; a test passes 0ms to act in the midst
    // of it.
    wait(rest);
  }

  void poke(Vec2 point) {
    tap(point);
    wait(500ms);
  }

  void rub(Vec2 from, Vec2 at, int moves) {
    down(from);
    for (int i = 0; i < moves; ++i) move(at + Vec2{i % 2, 0});
    up(at);
  }

  void open_close_up() {
    tap(diaper);
    EXPECT_TRUE(wait_for_scene(scene_names::diaper_closeup, 1s));
  }

  void close_tapes() {
    tap(right_tape);
    tap(left_tape);
    wait(1400ms);
  }

  void press_tick() { tap(find_picture("ui/tick.png").value().position); }

  // The letters stand for pacifier, toy, milk, wipe and diaper. The first four grab a tool at its
  // own place, so it must be back there from any earlier use.
  void do_task(char task) {
    if (task == 'p') carry(pacifier, mouth);
    if (task == 't') carry(duck, lap);
    if (task == 'm') carry(bottle, teat, 3100ms);
    // The stain goes with the 115th move, as a test below shows, so 145 leave some to spare.
    if (task == 'w') rub(tissue, mouth, 145);
    if (task != 'd') return;
    open_close_up();
    close_tapes();
    // These moves are about 209 points from the grab, some 30 * 209 = 6270 in sum, and bring the
    // tick. In a test below, 48 * 100 = 4800 are still too little.
    rub(sponge, {250, 180}, 30);
    wait(400ms);
    press_tick();
    EXPECT_TRUE(wait_for_scene(scene_names::care, 1s));
    wait(700ms);
  }

  /// The picture that swells within the time between two hints.
  std::string hinted() {
    // Holds the least width seen for each file. A picture counts as hinted once it is over 15%
    // wider than that: with a least width of 40, above 46. If none swells within 5.2 s, the result
    // is empty.
    std::map<std::string, float> width;
    std::string found;
    wait_until(
        [&] {
          for (const SeenPicture& picture : pictures()) {
            float& least = width.try_emplace(picture.file, picture.size.x).first->second;
            least = std::min(least, picture.size.x);
            if (picture.file.ends_with("shadow.png") || picture.file.ends_with("hand.png"))
              continue;
            if (picture.size.x > 1.15f * least) found = picture.file;
          }
          return !found.empty();
        },
        5200ms);
    wait(500ms);
    return found;
  }

 private:
  MinigameScene<CareGame>* scene_ = nullptr;
};

TEST(Care, IsWonInAnyOrderOnAnyScreenAndStartsAfresh) {
  // The last order wipes first, when there is no stain yet; that earns nothing, so the wipe comes
  // again after the milk.
  const std::pair<std::string_view, Vec2> plays[] = {
      {"ptmwd", {1136, 640}}, {"dtpmw", {1024, 768}}, {"wmdwtp", {2560, 1080}}};
  for (const auto& [tasks, screen] : plays) {
    SCOPED_TRACE(tasks);
    Player game{{.screen = screen}};
    for (const char task : tasks) {
      EXPECT_EQ(game.count("ui/tick.png"), 0u);
      game.do_task(task);
      // do_task() ends a wipe without a rest, and the tissue needs time to return.
      game.wait(task == 'w' ? 800ms : 0ms);
    }
    game.wait(400ms);
    ASSERT_EQ(game.count("ui/tick.png"), 1u);
    EXPECT_FALSE(game.baby().wears("dirt_mouth_white"));

    game.press_tick();
    game.wait(2500ms);
    const Emitter* confetti = game.engine().particles().emitter("WinEmitter");
    EXPECT_TRUE(confetti && confetti->particle_count() > 0) << "also just after the close-up";
    // The back key does not bring the hub at once: it comes between about 2500 + 700 = 3200 ms and
    // 3800 ms after the tick.
    game.back();
    EXPECT_FALSE(game.wait_for_scene(scene_names::hub, 700ms));
    ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 600ms));
    EXPECT_FALSE(game.built());

    game.enter();
    EXPECT_EQ(game.steps_done(), 0);
    // A changed diaper no longer opens the close-up, so this shows that the diaper is full again
    // too.
    game.open_close_up();
    expect_clean(game);
  }
}

TEST(Care, WithCoinsAndBannersOnTheWinPaysOneStarAndTheCloseUpHidesTheBanner) {
  // Stands before the player, and so outlives the game that is given a pointer to it.
  struct Banner : AdsPort {
    bool shown = true;
    bool show_banner(bool /*next*/, bool /*keep*/) override { return shown = true; }
    void hide_banner(bool /*destroy*/, bool /*keep*/) override { shown = false; }
  } banner;
  Player game;
  Game& run = game.app().game();
  // The settings change while the hub shows, so that the activity entered next finds them in
  // place.
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
  run.settings.coins = true;
  run.settings.banners_disabled = false;
  run.ads = &banner;
  game.go_to(scene_names::care);
  const int balance = Coins{run}.load();

  game.open_close_up();
  EXPECT_FALSE(banner.shown);
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::care, 1s));
  EXPECT_TRUE(banner.shown);

  for (const char task : std::string_view{"ptmwd"}) game.do_task(task);
  game.wait(400ms);
  // The second press comes before the way out and must not pay again.
  game.press_tick();
  game.press_tick();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 6s));
  EXPECT_EQ(Coins{run}.load(), balance + 1);
  expect_clean(game);
}

TEST(Care, PacifierIsTakenStrictlyInsideItsZoneAndCountsOnce) {
  Player game;
  game.down(pacifier);
  // An x of 220 is not yet inside the zone, 221 is.
  game.move({220, 188});
  EXPECT_FALSE(game.baby().pacifier_id);
  game.move({221, 188});
  game.up({221, 188});
  ASSERT_TRUE(game.baby().pacifier_id);

  for (const Vec2 rival : {tissue, stick, bottle}) {
    game.wait(800ms);
    game.carry(pacifier, mouth);
    const std::string skin = game.baby().pacifier_id.value();
    EXPECT_TRUE(game.baby().wears(skin));
    game.carry(rival, lap);
    EXPECT_FALSE(game.baby().wears(skin));
    EXPECT_FALSE(game.baby().pacifier_id);
  }
  EXPECT_NEAR(game.steps_done(), 2, 0.01) << "the pacifier and the bubble stick";
  expect_clean(game);
}

TEST(Care, AToyIsEitherAtHomeOrWithTheBaby) {
  Player game;
  game.carry(duck, wall);
  EXPECT_EQ(game.heard("care_fall"), 1);
  EXPECT_EQ(game.count("/duck.png"), 1u);
  EXPECT_EQ(game.steps_done(), 0);

  // The rattle is given while the duck is still falling.
  game.carry(duck, wall, 0ms);
  game.carry(rattle, lap);
  EXPECT_TRUE(game.playing("toy_rattle"));
  // toy.png is the rattle at its place, so none shows while the baby has it.
  EXPECT_EQ(game.count("/toy.png"), 0u);

  // The duck is taken while a pacifier is falling, and both would give the rattle back.
  game.carry(pacifier, wall, 0ms);
  game.down(duck);
  game.wait(800ms);
  // Two would show if the falling pacifier and the duck had each given the rattle back.
  EXPECT_EQ(game.count("/toy.png"), 1u);
  game.move(lap);
  game.up(lap);
  EXPECT_EQ(game.count("/duck.png"), 0u);

  game.carry(bottle, wall);
  EXPECT_EQ(game.count("/duck.png"), 1u);
  EXPECT_EQ(game.find_picture("/bottle.png").value().position, bottle);
  EXPECT_NEAR(game.steps_done(), 1, 0.01);
  expect_clean(game);
}

TEST(Care, DrawersOfferWhatTheBabyDoesNotHold) {
  Player game;
  const auto chest = [&] {
    std::string seen;
    for (const auto& [picture, word] : {std::pair{"front1.png", "lower "},
                                        {"without_hand.png", "teddy "},
                                        {"front2.png", "upper "},
                                        {"toy_2.png", "cube "}}) {
      for (std::size_t i = 0; i < game.count(picture); ++i) seen += word;
    }
    return seen;
  };
  EXPECT_EQ(chest(), "lower teddy ");
  game.poke(upper_drawer);
  EXPECT_EQ(chest(), "upper cube ");
  game.tap(lower_drawer);
  game.tap(lower_drawer);  // Too soon to count.
  game.wait(500ms);
  EXPECT_EQ(chest(), "lower teddy ");

  game.carry(teddy, lap);
  EXPECT_EQ(chest(), "");
  game.poke(lower_drawer);
  EXPECT_EQ(chest(), "lower ");
  game.poke(upper_drawer);
  // A drawer that stands open and empty stays so, while the one with the teddy in it closed above.
  EXPECT_EQ(chest(), "lower upper cube ");
  game.carry(cube, lap);
  EXPECT_TRUE(game.playing("toy_cube"));
  game.poke({92, 268});
  EXPECT_EQ(chest(), "lower teddy ");
  expect_clean(game);
}

TEST(Care, NothingDisturbsTheDrinkAndOnlyItsStainCanBeWiped) {
  Player game;
  game.do_task('w');
  EXPECT_EQ(game.steps_done(), 0);

  game.carry(bottle, teat, 1100ms);
  EXPECT_TRUE(game.baby().wears("dirt_mouth_white"));
  game.tap(diaper);
  game.carry(duck, lap, 2000ms);
  EXPECT_EQ(game.scene(), scene_names::care);
  EXPECT_FALSE(game.care().toy_in_use);
  EXPECT_EQ(game.count("/bottle.png"), 0u);

  game.rub(tissue, mouth, 114);
  // 114 moves are one too few. The count outlasts letting go, so a single move in a new grab
  // completes it.
  EXPECT_FALSE(game.care().hint.wipe_cured);
  game.wait(800ms);
  game.rub(tissue, mouth, 1);
  EXPECT_TRUE(game.care().hint.wipe_cured);
  expect_clean(game);
}

TEST(Care, HintsLeadThroughTheTasks) {
  Player game;
  EXPECT_NE(game.hinted().find("pacifiers/"), std::string::npos);
  game.do_task('p');
  const std::string toy = game.hinted();
  EXPECT_TRUE(toy.ends_with("duck.png") || toy.ends_with("toy.png") || toy.ends_with("stick.png"));
  game.do_task('t');
  EXPECT_EQ(game.hinted(), "") << "no milk before the diaper";
  game.do_task('d');
  EXPECT_EQ(game.hinted(), "images/mg_care/bottle.png");
  game.down(tissue);
  game.wait(600ms);
  EXPECT_EQ(game.hinted(), "") << "none while a tool is held";
  game.up(tissue);
  game.do_task('m');
  EXPECT_EQ(game.hinted(), "images/mg_care/handkerchief_pull.png");
}

TEST(Care, CanBeLeftInTheMiddleOfAnything) {
  Player game;
  for (const Vec2 tool : {pacifier, duck, teddy, tissue, bottle}) {
    for (const bool falling : {false, true}) {
      game.down(tool);
      // A bottle that is held goes to the teat, so that the baby is left while drinking; the other
      // tools are held clear of it.
      game.move(falling || tool != bottle ? Vec2{420, 5} : teat);
      if (falling) game.up(wall);
      game.back();
      ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
      // For a held tool the finger lifts only now, after the activity is gone, and that must do no
      // harm.
      game.up(wall);
      EXPECT_FALSE(game.built());
      game.enter();
    }
  }
  expect_clean(game);
}

TEST(Care, SurvivesFlailingAndCanStillBeWon) {
  Player game;
  Random random{7};
  const Vec2 spots[] = {pacifier, duck,         rattle,       stick, teddy, cube, bottle,
                        tissue,   lower_drawer, upper_drawer, mouth, lap,   teat, wall};
  for (int i = 0; i < 1500; ++i) {
    // Phases come in any order for two fingers, so a touch may move or end that never began.
    const auto phase = static_cast<TouchPhase>(random.between(0, 3));
    game.touch(phase, random.pick(spots), random.between(1, 2));
  }
  game.up(wall, 1);
  game.up(wall, 2);
  // This gives a drink time to end. The tissue dropped on the wall then makes the baby give back
  // what it holds, so that each tool is at its place for the checks and tasks below.
  game.wait(3500ms);
  game.carry(tissue, wall);
  for (const char* tool : {"/duck.png", "/toy.png", "/bubble_stick.png", "_pull.png"}) {
    EXPECT_EQ(game.count(tool), 1u) << tool;
  }
  for (const char task : std::string_view{"ptmwd"}) game.do_task(task);
  game.wait(400ms);
  EXPECT_EQ(game.count("ui/tick.png"), 1u);
  expect_clean(game);
}

TEST(Care, AfterAChildHasMauledItCanStillBeWon) {
  Player game;
  RandomPlayer child{game, 3};
  for (int burst = 0; burst < 12; ++burst) {
    child.maul(3s);
    if (game.scene() == scene_names::diaper_closeup) game.back();
    // Mauling may lead out of the activity. Then the way back is through the menu, and enter()
    // starts a fresh one.
    if (!game.wait_for_scene(scene_names::care, 2s)) {
      ASSERT_TRUE(child.back_to_menu());
      game.enter();
    }
  }
  game.wait(3500ms);
  game.carry(tissue, wall);
  for (const char task : std::string_view{"ptmwd"}) game.do_task(task);
  game.wait(400ms);
  EXPECT_EQ(game.count("ui/tick.png"), 1u);
  expect_clean(game);
}

TEST(Care, SparePresetsHaveTheirPictures) {
  Player game;
  Particles& particles = game.engine().particles();
  for (Emitter* emitter : {&create_teeth_bubbles(particles, game.care().front(), 0, 5),
                           &create_poop_particles(particles, game.care().front())}) {
    emitter->move_to(mouth);
    emitter->start();
    game.wait(500ms);
    EXPECT_GT(emitter->particle_count(), 0u);
  }
  game.down(stick);
  EXPECT_FALSE(particles.emitter("bubbleEmitter"));
  expect_clean(game);
}

TEST(DiaperCloseUp, ArrowPointsAtAnOpenTapeAndLeavingEarlyChangesNothing) {
  Player game;
  game.do_task('p');
  game.open_close_up();
  EXPECT_EQ(game.engine().mixer().volume(Sounds::event_channel), 0);
  game.wait(3700ms);
  // The arrow comes between about 3.7 and 6 s after the close-up opens; once a tape is closed it
  // goes, and later points at the other.
  EXPECT_EQ(game.count("arrow.png"), 0u);
  game.wait(2300ms);
  EXPECT_NEAR(game.find_picture("arrow.png").value().position.x, right_tape.x, 3);
  game.drag(right_tape, mouth);
  EXPECT_EQ(game.count("closed.png"), 1u);
  EXPECT_EQ(game.count("arrow.png"), 0u);
  game.wait(6100ms);
  EXPECT_NEAR(game.find_picture("arrow.png").value().position.x, left_tape.x, 3);

  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::care, 1s));
  EXPECT_EQ(game.engine().mixer().volume(Sounds::event_channel), 1);
  EXPECT_NEAR(game.steps_done(), 1, 0.01);
  EXPECT_EQ(game.app().game().full_diaper, true);
  game.open_close_up();
  // The tape closed before is open again: an unfinished diaper keeps nothing.
  EXPECT_EQ(game.count("open.png"), 2u);
  expect_clean(game);
}

TEST(DiaperCloseUp, RubbingCountsFromTheGrabAndTheResultCountsOnce) {
  Player game;
  game.open_close_up();
  game.close_tapes();
  game.rub(sponge, sponge, 100);
  // A hundred moves at the very place of the grab start no powder.
  ASSERT_FALSE(game.engine().particles().emitter(powder_emitter)->active());

  // The activity's timer has cleared the particles by now.
  const Vec2 lying = game.find_picture("sponge.png").value().position;
  game.down(lying);
  for (int i = 0; i < 48; ++i) game.move(lying + Vec2{100, i % 2});
  EXPECT_GT(game.engine().particles().emitter(powder_emitter)->particle_count(), 0u);
  // 48 moves at 100 points from the grab sum to 4800, too little; 60 more in the same grab make
  // 10800 and bring the tick.
  EXPECT_EQ(game.count("ui/tick.png"), 0u);
  for (int i = 0; i < 60; ++i) game.move(lying + Vec2{100, i % 2});
  game.up(lying);
  EXPECT_EQ(game.count("ui/tick.png"), 1u);
  EXPECT_EQ(game.app().game().full_diaper, false);

  // The diaper is done by now, so leaving by the back key counts as well as pressing the tick.
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::care, 1s));
  game.poke(diaper);
  EXPECT_EQ(game.scene(), scene_names::care);
  // The same result a second time must not add a step.
  game.go_to(scene_names::care, DiaperResult{});
  game.wait(1500ms);
  EXPECT_NEAR(game.steps_done(), 1, 0.01);
  expect_clean(game);
}

TEST(DiaperCloseUp, AResultFindsAnActivityEvenWhenThatWasLeft) {
  Player game;
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
  // The activity was left for the hub, so the result has to find a newly built one.
  game.go_to(scene_names::diaper_closeup);
  game.go_to(scene_names::care, DiaperResult{});
  ASSERT_TRUE(game.built());
  EXPECT_TRUE(game.care().hint.diaper_cured);
  expect_clean(game);
}

}  // namespace
}  // namespace nidrello::care
