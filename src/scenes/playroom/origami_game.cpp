/*
 * Sets up the craft table and joins its parts. Crayons colour the paper at any time, the last fold
 * unlocks the face, and the completed face finishes the close-up with the animal, the colour and
 * the order of the eyes. The animal is also remembered in the game, so that the next visit draws
 * another.
 */
#include "scenes/playroom/origami_game.hpp"

#include "core/ui_effects.hpp"
#include "scenes/playroom/pictures.hpp"

namespace nidrello::playroom {
namespace {

const BounceCurve crayon_press{{100ms, 100ms, 100ms, 100ms, 100ms}, {0.95f, 0.9f, 1, 0.9f, 1}};

}  // namespace

OrigamiGame::OrigamiGame(Game& game)
    : CloseUp(game, "Minigame_playroom_closeup", scene_names::playroom),
      main_animal_(draw_animal(engine().random(), game.prev_animal)),
      main_color_(engine().random().between(5, color_count)) {
  const Animal& animal = animal_of(main_animal_);
  add_picture(back(), "bg_playroom_popup", {game.screen.width(), 360}, game.screen.centre());
  for (int number = 1; number <= color_count; ++number) add_crayon(number);
  add_picture(back(), "blueprint_bg", {242, 161}, {65, 260});
  add_picture(back(), std::string{"blueprint_"} + animal.name, animal.blueprint_size, {65, 265});
  add_picture(back(), "scissors", {155, 140}, {482, 259});

  // The callback uses `face_`, which is only set further down. That works because the paper calls
  // it after the last fold, long after the constructor.
  paper_ = front().add<Paper>(game, animal, Vec2{340, 160}, [this] { face_->unlock(); });
  paper_->tint(main_color_);
  face_ = front().add<Face>(game, animal, [this] {
    // The result is put together when the callback runs, so a colour picked up to then still
    // counts.
    finish([this] { return Origami{main_animal_, main_color_, face_->swapped_eyes()}; });
  });
}

void OrigamiGame::add_crayon(int number) {
  const auto place = static_cast<float>(number);
  // Two groups of four make a fan: crayon 1 lies at (50, 77) turned by 33 degrees, crayon 8 at
  // (120, 36) turned by -86.
  const Vec2 position = (number <= 4 ? Vec2{45, 80} : Vec2{80, 60}) + place * Vec2{5, -3};
  Image& crayon = add_picture(back(), "color_" + std::to_string(number), {50, 100}, position);
  crayon.anchor = reference::top_centre;
  crayon.rotation = 50 - 17 * place;

  const Callback pressed = [this, &crayon, number] {
    crayon.release_focus();
    // Crayons and colours are numbered in opposite directions: crayon 1 paints colour 8, and
    // crayon 8 paints colour 1.
    paint(color_count + 1 - number);
  };
  crayon.on_touch([this, &crayon, pressed](const Touch& touch) {
    if (touch.began()) {
      crayon.take_focus();
      game().sounds.button_sound();
    } else if (touch.lifted() && crayon.has_focus()) {
      stop_bounce(crayon);
      // The colour changes when the press has played out, after 500 ms, and the crayon keeps the
      // focus until then.
      bounce(crayon, crayon_press, {.callback = pressed});
    }
    return true;
  });
}

void OrigamiGame::paint(int color) {
  main_color_ = color;
  paper_->tint(color);
}

}  // namespace nidrello::playroom
