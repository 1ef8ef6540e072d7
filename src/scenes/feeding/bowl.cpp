/*
 * Raises milk and cereal in a bowl, offers a spoon when both are in, and lowers them as the
 * spoonfuls are eaten. The last spoonful clears the poured flags, so that a new round can begin.
 * Levels are y values, where smaller means fuller.
 */
#include "scenes/feeding/bowl.hpp"

#include "core/ui_effects.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/feeding/sandwich.hpp"

namespace nidrello::feeding {
namespace {

constexpr float brim = -4;
constexpr int spoonfuls = 2;

}  // namespace

Bowl::Bowl(FeedingGame& table, Vec2 place) : DisplayObject(table.game()), table_(table) {
  move_to(place);
  back_.add_image(picture("bowl_bg"), {60, 50});
  front_.add_image(picture("bowl_fg"), {60, 50});
  milk_.image.visible = cereal_.image.visible = false;
}

void Bowl::fill(Content& content, Duration time) {
  // Set before the level rises, so that CerealBox doesn't pour again meanwhile.
  content.poured = true;
  content.image.visible = true;
  content.image.y = content.low;
  sequence("level").tween(content.image, time, {.y = brim}).then([this] {
    // Both flags can be set while a level is still rising, so spoon_ is tested too, to keep a
    // second spoon from being added.
    if (milk_in() && cereal_in() && !spoon_) offer_spoon();
  });
}

void Bowl::sink(float milk_level, float cereal_level) {
  cancel("level");
  sequence("level").tween(milk_.image, 400ms, {.y = milk_level});
  sequence("level").tween(cereal_.image, 400ms, {.y = cereal_level});
}

void Bowl::offer_spoon() {
  fed_ = 0;
  spoon_ = front_.add<Spoon>(table_, [this] { spoonful_eaten(); });
  if (Sandwich* sandwich = table_.sandwich()) stop_bounce(*sandwich);
  beckon(*spoon_);
  table_.let_baby_idle();
  sink(0, 0);
}

void Bowl::spoonful_eaten() {
  // With two spoonfuls, the first lowers the levels to 8 and 15 and the second ends the meal.
  ++fed_ < spoonfuls ? sink(milk_.low, cereal_.low) : finish_meal();
}

void Bowl::finish_meal() {
  spoon_.destroy();
  milk_.poured = cereal_.poured = false;
  table_.cure(table_.hint.spoon_cured);
  if (Sandwich* sandwich = table_.sandwich()) beckon(*sandwich);
}

}  // namespace nidrello::feeding
