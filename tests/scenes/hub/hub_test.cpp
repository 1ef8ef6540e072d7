/*
 * Checks the menu, parental gate, hub, daily bonus, coin balance and star effects by what a player
 * would see, hear or find saved. Tests that need a running game start a Harness, put the session
 * in the wanted state, change scene and let time pass before they look. The rules for questions
 * and wishes are checked without a game, by drawing many times from a Random with a fixed seed, so
 * that a failure repeats.
 */
#include "support/hub.hpp"

#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "app/app.hpp"
#include "characters/speech_bubble.hpp"
#include "core/parental_gate.hpp"
#include "playtest/harness.hpp"
#include "scenes/hub/hub_scene.hpp"
#include "scenes/hub/stars.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

HubScene& hub_of(Harness& game) {
  // Casting to a reference throws std::bad_cast when another scene is current, so the test fails
  // here. Fetch the hub anew after each change of scene.
  return dynamic_cast<HubScene&>(*game.engine().scenes().current());
}

void tap(Harness& game, std::string_view picture) {
  game.tap(game.find_picture(picture).value().position);
}

TEST(Menu, ButtonBabyAndLogoLeadToTheHubAndTheMusicStartsOnce) {
  Harness game;
  ASSERT_TRUE(game.start());
  EXPECT_TRUE(game.find_text("1.33.v"));
  EXPECT_FALSE(game.find_picture("privacy_policy.png"));
  for (const Vec2 point : {Vec2{240, 170}, {97, 120}, {240, 60}}) {
    game.wait(100ms);
    game.tap(point);
    // The second tap on the same point must not open a second scene: a single back still has to
    // lead to the menu.
    game.tap(point);
    ASSERT_TRUE(game.wait_for_scene("kindergarden", 1s));
    game.back();
    ASSERT_TRUE(game.wait_for_scene("menu", 1s));
  }
  // The sounds are not cleared between the three trips, so coming back to the menu must not start
  // the music again.
  EXPECT_THAT(game.sounds(), Contains("sfx/bg_music_mix.ogg").Times(1));

  tap(game, "button_sound_on.png");
  game.wait(400ms);
  EXPECT_TRUE(game.engine().mixer().paused(*game.app().game().bg_music_handle));
  EXPECT_THAT(game.engine().documents().read("session.dat").value(), HasSubstr("\"music\":false"));
  expect_clean(game);
}

TEST(ParentalGate, QuestionsNeedNoCarry) {
  Random random{1};
  for (int i = 0; i < 2000; ++i) {
    const GateQuestion q = GateQuestion::draw(random);
    // The units may add up to 9 at most: 23 + 45 passes with 3 + 5 = 8, while 27 + 15 would fail
    // with 12.
    ASSERT_TRUE(q.a > 10 && q.b > 0 && q.a % 10 > 0 && q.b % 10 > 0 && q.a % 10 + q.b % 10 <= 9 &&
                q.answer() >= 15 && q.answer() <= 99)
        << q.a << " + " << q.b;
  }
}

TEST(ParentalGate, OnlyTheRightAnswerLeadsToThePrivacyPage) {
  Harness game{{.target = "itunes", .device = DeviceKind::ios}};
  ASSERT_TRUE(game.start());
  const auto answer = [&](const std::string& digits) {
    for (const char digit : digits) tap(game, std::string{"gate/"} + digit + ".png");
    tap(game, "continue.png");
    game.wait(1100ms);
  };
  const auto sum = [&] {
    int a = 0, b = 0;
    for (const SeenText& text : game.texts()) {
      if (std::sscanf(text.text.c_str(), "%d + %d", &a, &b) == 2) return std::to_string(a + b);
    }
    return std::string{};
  };

  tap(game, "privacy_policy.png");
  game.back();
  EXPECT_EQ(sum(), "");
  EXPECT_FALSE(game.alert());

  // A gate over something that already holds the back key leaves it held.
  game.app().game().key_event_blocked = true;
  tap(game, "privacy_policy.png");
  ASSERT_TRUE(game.find_picture("cancel_big.png"));
  game.back();
  EXPECT_FALSE(game.find_picture("cancel_big.png"));
  EXPECT_TRUE(game.app().game().key_event_blocked);
  // Cleared by hand, so that the check after the right answer sees only what the gate itself
  // leaves behind.
  game.app().game().key_event_blocked = false;

  tap(game, "privacy_policy.png");
  // Sums start at 15, so 10 is wrong whatever was drawn.
  answer("10");
  EXPECT_FALSE(game.alert());
  // The sum is read from the screen before any digit is typed. The 7 is one digit too many: for 58
  // the keys are 5, 8, 7, and the gate must still accept it.
  answer(sum() + "7");
  ASSERT_TRUE(game.alert());
  EXPECT_FALSE(game.app().game().key_event_blocked);
  game.answer(2);
  EXPECT_THAT(game.urls(), ElementsAre("https://www.tovaki.example/privacy-policy.shtml"));
  expect_clean(game);
}

TEST(Hub, WishesDifferAndNoActivityStaysAwayForLong) {
  Random random{3};
  hub::Occurrences counts{1, 1, 1, 1, 1, 1};
  std::map<Activity, int> last_seen;
  for (int visit = 0; visit < 500; ++visit) {
    std::multiset<Activity> drawn;
    for (const auto& wish : hub::draw_suggestions(random, counts)) {
      if (wish) drawn.insert(*wish);
    }
    ASSERT_GE(drawn.size(), 3u);
    for (const ActivityInfo& info : activities) {
      ASSERT_LE(drawn.count(info.activity), 1u);
      if (drawn.contains(info.activity)) last_seen[info.activity] = visit;
      // The map starts an unseen activity at 0, as if it had come on the first visit; one that
      // never came would fail on visit 8, since 8 - 0 exceeds 7.
      ASSERT_LE(visit - last_seen[info.activity], 7);
    }
  }
}

TEST(Hub, TheMostSuggestedActivityGivesWayAndCountsAgain) {
  int gave_way = 0;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Random random{seed};
    hub::Occurrences counts{1, 1, 9, 1, 1, 1};
    for (const auto& wish : hub::draw_suggestions(random, counts)) {
      ASSERT_NE(wish, Activity::doctor);
    }
    // The count of 9 either stays or goes back to 1; doctor is not suggested in either case.
    ASSERT_TRUE(counts[2] == 9 || counts[2] == 1) << counts[2];
    gave_way += counts[2] == 1;
  }
  // The outcome depends on the seed, so at least one of the 40 must show the reset, or that case
  // would go untested.
  EXPECT_GT(gave_way, 0);
}

TEST(Hub, EveryBubbleCanBeTappedAndHandsOverItsOwnBaby) {
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    Harness game{{.seed = seed}};
    game.go_to("kindergarden");
    std::set<std::string> eyes, suits;
    for (int slot = 1; slot <= 4; ++slot) {
      const BabyCharacter& baby = hub_of(game).baby(slot);
      EXPECT_TRUE(eyes.insert(*baby.eye).second);
      EXPECT_TRUE(!baby.playsuit || suits.insert(*baby.playsuit).second);
    }
    // Seeds 1 to 12 go round the slots 2, 3, 4, 1, giving each three turns; a seed whose baby has
    // no bubble is skipped.
    const BabyCharacter& baby = hub_of(game).baby(static_cast<int>(seed % 4) + 1);
    if (!baby.bubble()) continue;
    // Copied before the tap, so that the comparison does not rely on the hub and its babies still
    // being there.
    const int eye = baby.params.eye;
    game.tap(baby.bubble()->stage_position());
    game.wait(600ms);
    EXPECT_EQ(game.app().game().baby.value().eye, eye) << seed;
    expect_clean(game);
  }
}

TEST(Hub, EachOfTheElevenThingsAnswersATap) {
  struct Thing {
    Vec2 at;
    const char* sound;
  };
  constexpr Thing things[] = {
      {{36, 130}, "sticker"}, {{270, 75}, "sticker"}, {{312, 90}, "picture"},
      {{133, 186}, "number"}, {{378, 160}, "number"}, {{270, 150}, "ball"},
      {{292, 250}, "rattle"}, {{355, 235}, "cube"},   {{485, 260}, "cube"},
      {{28, 212}, "basket"},  {{-5, 187}, "star"},
  };
  Harness game;
  game.go_to("kindergarden");
  // A bubble in the way could take a tap meant for a thing and lead out of the hub.
  for (int slot = 1; slot <= 4; ++slot) hub_of(game).baby(slot).remove_bubble_touch();
  for (const Thing& thing : things) {
    // Without this, Times(1) would also count the same sound from an earlier thing, such as the
    // first sticker.
    game.events.clear();
    game.tap(thing.at);
    game.wait(3500ms);
    EXPECT_THAT(game.sounds(),
                Contains(std::string{"sfx/kindergarden_"} + thing.sound + ".ogg").Times(1));
  }
  EXPECT_NEAR(game.find_picture("/jump_ball.png")->position.x, 290, 0.01);
  EXPECT_NEAR(game.find_picture("/ball.png")->position.x, 155, 0.01);
  expect_clean(game);
}

TEST(Hub, TheDressedBabyComesBackInItsOutfit) {
  for (const int slot : {2, 3}) {
    Harness game{{.seed = static_cast<std::uint64_t>(slot)}};
    game.start();
    // The slot is kept in the game while the outfit travels with the change of scene; the hub has
    // to bring them together and then clear the slot.
    game.app().game().dressup_baby_id = slot;
    const OutfitRecord outfit{"playsuit_4", "socks_2l", {}, "hat_9", "eye_5", "hair_ginger_g2"};
    game.go_to("kindergarden", outfit);
    game.wait(20s);
    const BabyCharacter& baby = hub_of(game).baby(slot);
    for (const char* skin : {"playsuit_4", "socks_2l", "hat_9", "eye_5", "hair_ginger_g2"})
      EXPECT_TRUE(baby.wears(skin)) << skin;
    EXPECT_FALSE(baby.diaper);
    EXPECT_FALSE(game.app().game().dressup_baby_id);
    if (baby.bubble()) {
      EXPECT_FALSE(baby.bubble()->visible);
    }

    // The one in front sits nearest; the one behind, on the stool, stays at the back.
    const auto seated = baby.parent()->children();
    EXPECT_EQ((slot == 3 ? seated.back() : seated.front()).get(), &baby) << slot;
    expect_clean(game);
  }
}

TEST(DailyBonus, CountsTheStreakAndPaysOnce) {
  struct Visit {
    Duration after;
    int balance;
  };
  for (const bool with_counter : {true, false}) {
    Harness game{{.settings = [=](Settings& settings) { settings.coins = with_counter; }}};
    game.start();
    game.app().game().session.days_in_row = 6;
    // The balance starts at 300. Day 6 pays 10; after 23 hours nothing is due; 2 more make 25 and
    // day 7 pays 20. After 47 hours the week begins again with 1, 25 hours later day 2 pays 2, and
    // a gap of 49 hours breaks the streak, so day 1 pays 1.
    for (const Visit& visit :
         {Visit{0h, 310}, {23h, 310}, {2h, 330}, {47h, 331}, {25h, 333}, {49h, 334}}) {
      game.suspend();
      game.resume(visit.after);
      game.go_to("kindergarden");
      hub_of(game).check_daily_bonus();
      game.wait(1s);
      // No calendar means nothing is due, and the balance must stay. Going back straight after the
      // tap must neither pay twice nor cancel the payment.
      if (const auto today = game.find_picture("daily_bonus_circle.png")) {
        game.tap(today->position);
        game.back();
        game.wait(3s);
      }
      EXPECT_FALSE(game.find_picture("daily_bonus_bg.png"));
      EXPECT_EQ(Coins{game.app().game()}.load(), visit.balance);
      EXPECT_EQ(game.find_text(std::to_string(visit.balance)).has_value(), with_counter);
    }
    expect_clean(game);
  }
}

TEST(DailyBonus, AStreakThatIsMissingOrOutOfTheWeekStartsOnDayOne) {
  for (const std::optional<std::int64_t> stored : {std::optional<std::int64_t>{}, {0}, {8}, {-2}}) {
    Harness game{{.settings = [](Settings& settings) { settings.coins = true; }}};
    game.start();
    game.app().game().session.days_in_row = stored;
    game.go_to("kindergarden");
    hub_of(game).check_daily_bonus();
    game.wait(1s);
    game.tap(game.find_picture("daily_bonus_circle.png").value().position);
    game.back();
    game.wait(3s);
    EXPECT_EQ(Coins{game.app().game()}.load(), 301) << stored.value_or(-99);
    // The field holds the day due next, so claiming day one leaves 2.
    EXPECT_EQ(game.app().game().session.days_in_row, 2) << stored.value_or(-99);
    expect_clean(game);
  }
}

TEST(DailyBonus, TheDaysLieFromTheFirstUpButYesterdayLiesOverToday) {
  Harness game;
  game.start();
  game.app().game().session.days_in_row = 4;
  game.go_to("kindergarden");
  hub_of(game).check_daily_bonus();
  game.wait(1s);
  // Back to front: where each day's page and tick lie, counted from the left.
  std::vector<std::size_t> pages, ticks, shine;
  const auto pictures = game.pictures();
  // A picture's index is its depth: a higher one is drawn later and lies on top.
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    const std::string& file = pictures[i].file;
    if (file.ends_with("daily_bonus_calendar.png")) pages.push_back(i);
    if (file.ends_with("daily_bonus_tick.png")) ticks.push_back(i);
    if (file.ends_with("ui/shine.png")) shine.push_back(i);
  }
  // Sorting by x makes the place in each vector the day, while the value stays the depth: pages[3]
  // is the depth of day 4, which is today.
  const auto by_x = [&](std::vector<std::size_t>& found) {
    std::ranges::sort(found, {}, [&](std::size_t i) { return pictures[i].position.x; });
  };
  by_x(pages);
  by_x(ticks);
  ASSERT_EQ(pages.size(), 7u);
  ASSERT_EQ(ticks.size(), 3u);
  ASSERT_EQ(shine.size(), 1u);
  EXPECT_LT(ticks[1], pages[2]) << "the third day's page lies over the second's tick";
  EXPECT_GT(ticks[2], pages[3]) << "yesterday's tick lies over today";
  EXPECT_GT(pages[4], shine[0]) << "tomorrow lies over today's shine";
  expect_clean(game);
}

TEST(Coins, ADamagedBalanceCountsAsNothingOrIsClamped) {
  Harness game;
  game.start();
  const std::pair<const char*, int> files[] = {{"{", 0},
                                               {R"({"coins":"7"})", 0},
                                               {R"({"coins":-3})", 0},
                                               {R"({"coins":1e300})", 999999},
                                               {R"({"coins":12})", 12}};
  for (const auto& [text, balance] : files) {
    game.engine().documents().write("coins.dat", text);
    Coins coins{game.app().game()};
    EXPECT_EQ(coins.load(), balance) << text;
    // A balance that counts as 0 goes to 1, while a full one stays at 999999 instead of passing
    // the limit.
    EXPECT_EQ(coins.give_coins(), std::min(balance + 1, 999999));
  }
}

TEST(Coins, CountersSideBySideAddToOneBalance) {
  Harness game;
  game.start();
  Game& run = game.app().game();
  Group& scene = *game.engine().scenes().current();
  StarCounter& first = scene.add<StarCounter>(run, 20.f);
  StarCounter& second = scene.add<StarCounter>(run, 60.f);
  first.add_coins(1);
  second.add_coins(2);
  game.wait(2s);
  EXPECT_EQ(Coins{run}.load(), 303);
  const auto texts = game.texts();
  // Both must show 303, which is 300 + 1 + 2, so the first counter has to take up the coins given
  // through the second.
  EXPECT_EQ(std::ranges::count(texts, std::string{"303"}, &SeenText::text), 2);
  expect_clean(game);
}

TEST(Stars, PresetsRunLoopAndGo) {
  Harness game;
  game.start();
  for (const auto preset : {hub::stars, hub::progress_stars, hub::winning_stars}) {
    const Handle<Emitter> emitter = *preset(game.app().game(), {.x = 240, .y = 160, .play = true});
    game.wait(1500ms);
    EXPECT_GT(emitter->particle_count(), 5u);
    // By now hub::stars has stopped emitting, though its last particles are still in the air; the
    // other two go on.
    EXPECT_EQ(emitter->active(), preset != hub::stars);
    // No handle is passed, so the preset has to find the emitter it made before. The handle held
    // here then turns false, as it does not keep the emitter alive.
    preset(game.app().game(), {.destroy = true});
    EXPECT_FALSE(emitter);
  }
  expect_clean(game);
}

}  // namespace
}  // namespace nidrello
