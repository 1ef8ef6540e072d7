#include "lib_ads/house/rating_widget.hpp"

#include <algorithm>
#include <cmath>

#include "lib_ads/loose_json.hpp"

namespace nidrello::ads {
namespace {

std::string grouped_by_threes(double number) {
  std::string digits = std::to_string(static_cast<std::int64_t>(std::clamp(number, 0.0, 1e15)));
  for (std::size_t end = digits.size(); end > 3;) digits.insert(end -= 3, " ");
  return digits;
}

}  // namespace

RatingWidget::RatingWidget(Game& game, const TemplateRecord& layout, const TemplateRecord& creative)
    : DisplayObject(game), left_(-layout.number("item_width", 205) / 2) {
  const auto rating = loose_number(creative["rating_value"]);
  if (rating && creative.flag("rating_show")) add_stars(layout, *rating);
  const auto users = loose_number(creative["users_value"]);
  if (users && creative.flag("users_show")) add_users(layout, *users);
}

void RatingWidget::add_stars(const TemplateRecord& layout, double rating) {
  const Sheet sheet =
      Sheet::grid("lib_ads/lib_ads_tovaki/star_rate.png", {20, 20}, 11, 1, {2, 2}, {0, 24});
  const int tenths = static_cast<int>(std::lround(std::clamp(rating, 0.0, 5.0) * 10));
  const float scale = layout.number("stars_scale", 0.695f);
  const float star = 16 * scale;  // A frame has a margin of 2 on each side.
  const float first = layout.number("stars_min_x", 7);
  const float gap = std::max(0.0f, layout.number("stars_max_x", 74) - first - 5 * star) / 4;

  for (int i = 0; i < 5; ++i) {
    auto& sprite = add<Sprite>(engine(), sheet);
    sprite.set_frame(std::clamp(tenths - 10 * i, 0, 10));
    sprite.set_scale(scale);
    sprite.move_to({left_ + first + star / 2 + static_cast<float>(i) * (star + gap), -star / 2});
  }
}

void RatingWidget::add_users(const TemplateRecord& layout, double users) {
  Image& icon = Group::add_image("lib_ads/lib_ads_tovaki/person_icon.png", {11, 11},
                                 {left_ + layout.number("text_min_x", 81), 0});
  icon.anchor = reference::bottom_left;

  const TextStyle style{"open_sans_regular_64",
                        std::clamp(layout.number("font_size", 15), 1.0f, 128.0f),
                        layout.color("font_color").value_or(Color::rgb(0xbfbfbf))};
  add_text(grouped_by_threes(users), style, icon.position() + layout.point("text_offset_", {14, 3}))
      .anchor = reference::bottom_left;
}

}  // namespace nidrello::ads
