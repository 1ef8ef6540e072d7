/*
 * Leads rate_dialog() through its waiting periods by moving the device's clock and answering or
 * dismissing the alert. The fixture turns on both switches the question depends on, and
 * asks_after() lets time pass and then asks once. Times add up within a test, so its steps cannot
 * be reordered.
 */
#include "core/rate_dialog.hpp"

#include <gmock/gmock.h>

#include "support/bare_game.hpp"
#include "support/expect_clean.hpp"

namespace nidrello {
namespace {

class RateDialog : public testing::Test {
 protected:
  RateDialog() {
    game.settings.rate_dialog = true;
    game.show_rate_dialog = true;
  }

  bool asks_after(Duration time) {
    harness.device().advance(time);
    return rate_dialog(game);
  }

  BareGame harness{{.target = "amazon"}};
  Game& game = harness.game();
  const Folder& documents = harness.engine().documents();
};

TEST_F(RateDialog, AsksOnceEarlyThenDailyUntilThePlayerRates) {
  // The limit itself is too early: 600 s stay silent, 601 s ask. After answer 2 the next question
  // is due a full 24 h later, not a second sooner.
  EXPECT_FALSE(asks_after(600s));
  ASSERT_TRUE(asks_after(1s));
  EXPECT_EQ(harness.alert()->title, "Rate Nidrello");
  EXPECT_THAT(documents.read("session.dat").value(), testing::HasSubstr(R"("first_day_rate":1)"));
  harness.answer(2);

  EXPECT_FALSE(asks_after(24h - 1s));
  ASSERT_TRUE(asks_after(1s));
  // Going back closes the alert without an answer, so no new day begins and the next call asks at
  // once.
  harness.back();
  ASSERT_TRUE(asks_after(0s)) << "an alert that was only dismissed is still due";
  harness.answer(1);
  EXPECT_THAT(harness.urls(), testing::ElementsAre(game.settings.review_url));
  EXPECT_FALSE(asks_after(1000h));
}

TEST_F(RateDialog, WhileSwitchedOffItOnlyStartsTheWaitingPeriod) {
  game.show_rate_dialog = false;
  EXPECT_FALSE(asks_after(1h));
  EXPECT_EQ(OptionsStore{harness.engine()}.get_rate_dialog().since, harness.engine().wall_time());

  game.show_rate_dialog = true;
  game.settings.rate_dialog = false;
  EXPECT_FALSE(asks_after(48h));
  EXPECT_FALSE(game.session.first_day_rate);
}

TEST_F(RateDialog, ADamagedFileGetsTheRateKeysAnewAndKeepsItsOthers) {
  // Missing, unreadable, mistyped and out-of-range keys are treated alike: the waiting period
  // starts now, while the gift date beside them is kept.
  for (const std::string keys :
       {"", "\xff\xfe:~~<=>~", "rate_dialog_choice<=>yes~rate_dialog_first_show_date<=>5~",
        "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1e300~"}) {
    documents.write("options.data", keys + "gift_last_show_date<=>7~");
    EXPECT_FALSE(asks_after(0s)) << keys;
    const OptionsStore options{harness.engine()};
    EXPECT_EQ(options.get_rate_dialog().since, harness.engine().wall_time());
    EXPECT_EQ(options.get_gift(), WallTime{7s});
  }
  expect_clean(harness);
}

}  // namespace
}  // namespace nidrello
