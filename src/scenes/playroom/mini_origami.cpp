/*
 * Builds the small toy from the result of the close-up, stacking shadow, coloured shape, shading
 * and eyes in that order.
 */
#include "scenes/playroom/mini_origami.hpp"

#include "core/ui_effects.hpp"
#include "scenes/playroom/pictures.hpp"
#include "scenes/playroom/toy_tap.hpp"

namespace nidrello::playroom {

MiniOrigami::MiniOrigami(ActivityGame& room, Vec2 position, const Origami& made)
    : RailToy(room, position) {
  const Animal& animal = animal_of(made.animal);
  add_shading(*this, "jumping_ball_shadow", {60, 25}, {0, animal.toy_shadow_y}).set_scale(0.6f);
  // Only this layer takes the chosen colour; the shading and the eyes lie above it and keep their
  // own.
  add_picture(*this, animal.picture("mini_tint"), animal.toy_size).fill = color_of(made.color);
  add_shading(*this, animal.picture("mini_multiply"), animal.toy_size);
  add_picture(*this, animal.picture(made.swapped_eyes ? "mini_eyes_2" : "mini_eyes"),
              animal.toy_size);

  // Borrows the scales of the usual wobble but sets its own pace, 2000 ms over five steps.
  bounce(*this, {{500ms, 500ms, 500ms, 250ms, 250ms}, curves::wobble().scales});
  make_opener(room, *this);
}

}  // namespace nidrello::playroom
