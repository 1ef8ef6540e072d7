/*
 * Stacks toast, spread and fruit pictures into one tool that is carried to the mouth. Grabbing it
 * makes the baby wait for food, dropping it sends it back to the plate, and coming within 50 units
 * of the mouth starts eat(), after which the sandwich is gone.
 */
#include "scenes/feeding/sandwich.hpp"

#include "scenes/feeding/feeding_game.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 mouth{238, 185};
constexpr float mouth_radius = 50;

}  // namespace

Sandwich::Sandwich(FeedingGame& table, Vec2 plate, Recipe recipe, Callback on_eaten)
    : Tool(table, "toast", plate, 10), on_eaten_(std::move(on_eaten)) {
  const auto lay = [this](std::string_view name, Vec2 place = {}) {
    add_image(picture("sandwich/" + std::string{name}), {65, 40}, place);
  };
  lay("toast");
  lay(name_of(recipe.spread));
  lay(name_of(recipe.fruit), recipe.fruit == Fruit::apple ? Vec2{-3, -1} : Vec2{});
}

void Sandwich::grabbed() {
  BabyCharacter& baby = table_.baby();
  const auto wait = [&baby] { baby.set_sequence("eating_wait", {.loop = true, .to_setup = true}); };
  baby.set_sequence("eating_start", {.to_setup = true, .on_done = wait});
}

void Sandwich::carried() {
  if (!in_circle(position(), mouth, mouth_radius)) return;
  // Keeps later moves from starting the meal twice during the glide to the mouth.
  take_touches(false);
  tween(*this, 500ms, {.position = mouth}).then([this] { eat(); });
}

void Sandwich::dropped() {
  table_.let_baby_idle();
  go_home_in(300ms).then([this] { rest(); });
}

void Sandwich::eat() {
  // Holds the table rather than this, because the sandwich is destroyed after 500 ms and the
  // eating animation may still be running.
  const auto idle = [&table = table_] { table.let_baby_idle(); };
  table_.baby().set_sequence("eating", {.to_setup = true, .on_done = idle});
  tween(*this, 500ms, {.scale = 0.01f}).then([this] {
    rest();
    destroy();
    on_eaten_();
  });
}

}  // namespace nidrello::feeding
