/*
 * Checks small helpers for random draws, formats, outlines and text trimming on plain values, with
 * an engine only where text must be measured.
 */
#include <cmath>
#include <set>

#include <gmock/gmock.h>

#include "core/utilities/clock.hpp"
#include "core/utilities/fitting.hpp"
#include "core/utilities/numbers.hpp"
#include "core/utilities/outlines.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"
#include "playtest/engine_harness.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;

TEST(Utilities, DifferentRandomSkipsTheExcludedValueAndRefusesAnImpossibleDraw) {
  Random random{1};
  std::set<int> long_form, short_form;
  // The long form draws from 2 to 4 without 3, the short one from 1 to 5 without 3. The seed is
  // fixed, so a hundred draws give the same sets on each run.
  for (int i = 0; i < 100; ++i) {
    long_form.insert(different_random(random, 2, 4, 3));
    short_form.insert(different_random(random, 5, 3));
  }
  EXPECT_THAT(long_form, ElementsAre(2, 4));
  EXPECT_THAT(short_form, ElementsAre(1, 2, 4, 5));
  // Nothing is left to draw once 1 is excluded from 1 to 1, or when the lower bound lies above the
  // upper.
  EXPECT_ANY_THROW(different_random(random, 1, 1));
  EXPECT_ANY_THROW(different_random(random, 5, 4, 0));
}

TEST(Utilities, Conversions) {
  EXPECT_EQ(format_time(59s), "0:00:59");
  EXPECT_EQ(format_time(3725s), "1:02:05");
  EXPECT_EQ(format_time(90000s), "25:00:00");

  EXPECT_EQ(rgb2lua(nullptr), white);
  // Channels are divided by 255 without a cap, so 510 gives 2, and a missing one counts as full.
  EXPECT_EQ(rgb2lua({510, 0}), (Color{2, 0, 1, 1}));

  // An odd number has no partner: its point gets NaN for y.
  const std::vector<Vec2> points = outline2polygon(std::vector<float>{1, 2, 3});
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(std::isnan(points[1].y));
  EXPECT_THAT(polygon2outline(std::span{points}.first(1)), ElementsAre(1, 2));
}

TEST(Utilities, TrimmingDropsWholeCharactersAndKeepsTheAlignedEdge) {
  EngineHarness game;
  Text& text = game.stage().add_text("éééééééééé", {}, {200, 100});
  const Rect before = text.stage_bounds();
  trim_new_text(text, {.width = before.width(), .suffix = "..."});
  EXPECT_EQ(text.text(), "éééééééééé");

  // Each é takes two bytes, so cutting by bytes could split one. Just over half the width leaves
  // five of ten.
  trim_new_text(text, {.width = before.width() * 0.55f, .align = TextAlign::right});
  EXPECT_EQ(text.text(), "ééééé");
  EXPECT_NEAR(text.stage_bounds().right, before.right, 0.01);

  text.set_text(std::string(103, 'a'));
  // No text fits a width of 0, yet trimming must end, here with two letters left.
  trim_new_text(text, {.width = 0, .suffix = "..."});
  EXPECT_EQ(text.text(), "aa...");
}

}  // namespace
}  // namespace nidrello
