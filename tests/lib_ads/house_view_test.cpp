/*
 * Builds parts of the house network's creatives from small JSON layouts and checks the nodes that
 * result. Ratings and blurs are read back from the finished scene tree, while the block geometry
 * is computed directly, on a 568 by 320 screen centred on the origin. That is why the expected
 * edges run from -284 to 284 and from -160 to 160.
 */
#include <gmock/gmock.h>

#include "app/app.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/house/creative_view.hpp"
#include "lib_ads/house/placement.hpp"
#include "lib_ads/house/rating_widget.hpp"
#include "playtest/harness.hpp"

namespace nidrello::ads {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// A star's frame is its fill in tenths. 3.46 rounds to 3.5, giving three stars at 10, one at 5 and
// one at 0. Values outside the range are clamped, so 5.4 fills all five and -1 none. A numeric
// string counts as a number; a null rating gives no stars, and users that are not a number give no
// text.
TEST(HouseView, TheRatingRoundsToATenthAndTheUsersAreGroupedByThrees) {
  Harness game;
  game.start();
  const struct {
    Json rating;
    std::vector<int> frames;
    Json users;
    std::vector<std::string> texts;
  } cases[] = {
      {3.46, {10, 10, 10, 5, 0}, 999, {"999"}},
      {5.4, {10, 10, 10, 10, 10}, 1000, {"1 000"}},
      {-1, {0, 0, 0, 0, 0}, "1234567", {"1 234 567"}},
      {"2", {10, 10, 0, 0, 0}, "many", {}},
      {nullptr, {}, nullptr, {}},
  };
  for (const auto& [rating, frames, users, texts] : cases) {
    SCOPED_TRACE(encode_json(rating));
    const Json layout = Json::object();
    const Json creative{
        {"rating_show", 1}, {"rating_value", rating}, {"users_show", true}, {"users_value", users}};
    auto& widget = game.engine().stage().add<RatingWidget>(
        game.app().game(), TemplateRecord{layout}, TemplateRecord{creative});
    std::vector<int> shown;
    std::vector<std::string> written;
    for (const auto& child : widget.children()) {
      if (const auto* star = dynamic_cast<const Sprite*>(child.get()))
        shown.push_back(star->frame());
      if (const auto* text = dynamic_cast<const Text*>(child.get()))
        written.push_back(text->text());
    }
    EXPECT_THAT(shown, ElementsAreArray(frames));
    EXPECT_THAT(written, ElementsAreArray(texts));
    widget.destroy();
  }
}

// Searches depth first in child order, looking through a group completely before its next sibling,
// and returns null when there is no rectangle.
const Rectangle* first_rectangle(const Group& group) {
  for (const auto& child : group.children()) {
    if (const auto* rectangle = dynamic_cast<const Rectangle*>(child.get())) return rectangle;
    if (const auto* inner = dynamic_cast<const Group*>(child.get())) {
      if (const Rectangle* found = first_rectangle(*inner)) return found;
    }
  }
  return nullptr;
}

TEST(HouseView, ARectangleTakesTheBlurOrTheBlurEffect) {
  Harness game;
  game.start();
  const float pixels_a_unit = game.engine().screen().scale;
  const struct {
    const char* item;
    float screen_pixels;
  } cases[] = {
      {R"({"type": "rect", "blur": 20})", 20},
      {R"({"type": "rect", "blur": true})", 64},
      {R"({"type": "rect", "effect": {"name": "filter.blurGaussian",
                                      "params": {"horizontal": {"blurSize": 30}}}})",
       30},
      {R"({"type": "rect", "blur": false, "effect": {"name": "filter.blurGaussian"}})", 8},
      {R"({"type": "rect", "effect": {"name": "filter.sepia"}})", 0},
  };
  for (const auto& [item, screen_pixels] : cases) {
    SCOPED_TRACE(item);
    const Json layout{{"items", Json::array({Json::parse(item)})}};
    auto& view = game.engine().stage().add<CreativeView>(
        game.app().game(), Vec2{568, 320}, layout, Json{{"assets", Json::object()}}, [](bool) {});
    const Rectangle* rectangle = first_rectangle(view);
    ASSERT_TRUE(rectangle);
    // The layout's size is in screen pixels; the node takes half of it, in stage units. At a scale
    // of 2, a blur of 20 would become 5.
    EXPECT_FLOAT_EQ(rectangle->blur, screen_pixels / 2 / pixels_a_unit);
    view.destroy();
  }
}

TEST(HouseView, BlocksEndWhereTheScreenDoesAndAMissingBlockIsTheWholeScreen) {
  const Rect screen = Rect::around({}, {568, 320});
  const auto blocks_of = [&](const char* layout) {
    const Json json = Json::parse(layout);
    return Placement{TemplateRecord{json}, screen}.blocks();
  };
  // A size of 0, or one that is not a number, takes all the space left, so the block after it is
  // dropped. In the last case the second block would end at 240 and is cut at 160, leaving no room
  // for a third.
  EXPECT_THAT(blocks_of(R"({"blocks": [{"h": 100}, {"h": 0}, {"h": 50}]})"),
              ElementsAre(Rect{-284, -160, 284, -60}, Rect{-284, -60, 284, 160}));
  EXPECT_THAT(blocks_of(R"({"type": "landscape", "blocks": [{"w": 200}, {"w": "x"}, {"w": 50}]})"),
              ElementsAre(Rect{-284, -160, -84, 160}, Rect{-84, -160, 284, 160}));
  EXPECT_THAT(blocks_of(R"({"blocks": [{"h": 200}, {"h": 200}, {"h": 50}]})"),
              ElementsAre(Rect{-284, -160, 284, 40}, Rect{-284, 40, 284, 160}));

  Harness game;
  game.start();
  const Json layout = R"({"blocks": [{"h": 100}]})"_json;
  const Placement placement{TemplateRecord{layout}, screen};
  const Json item =
      R"({"position": "relative", "block": 2, "bottom": true, "x": 30, "y": 40})"_json;
  Node& node = game.engine().stage().add_rect({10, 10});
  placement.place(node, TemplateRecord{item}, false);
  // The layout has no block 2, so the item is set against the bottom of the screen, at 160, and
  // its own x and y are not used.
  EXPECT_EQ(node.position(), Vec2(0, 160)) << "beyond the blocks lies the whole screen";
  EXPECT_EQ(node.anchor.y, 1);
  placement.place(node, TemplateRecord{item}, true);
  EXPECT_EQ(node.position(), Vec2(30, 40)) << "in a group every item stands where it says";
}

}  // namespace
}  // namespace nidrello::ads
