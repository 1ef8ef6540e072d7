/*
 * Puts the space hopper together from four pictures that wobble as one for a hint, and adds a pane
 * that takes touches in its place.
 */
#include "scenes/playroom/ball.hpp"

#include "core/ui_effects.hpp"
#include "scenes/playroom/pictures.hpp"
#include "scenes/playroom/toy_tap.hpp"

namespace nidrello::playroom {

Ball::Ball(Game& game, Callback tapped)
    : DisplayObject(game),
      shadow_(add_shading(*this, "jumping_ball_shadow", {60, 25}, {386, 239})),
      ball_(add_picture(*this, "jumping_ball", {80, 80}, {386, 204})),
      left_handle_(add_picture(*this, "jumping_ball_handle_left", {20, 30}, {369, 162})),
      right_handle_(add_picture(*this, "jumping_ball_handle_right", {20, 30}, {402, 164})) {
  settle();
  on_toy_tap(ball_, {.released = std::move(tapped)});
}

void Ball::hint() {
  for (Image* part : parts()) bounce(*part, curves::wobble());
}

void Ball::stop_hint() {
  for (Image* part : parts()) stop_bounce(*part);
}

// The wobble has to stop first, as it would go on changing the scales that are set here. The
// constructor uses the same call, so the resting sizes stand in one place.
void Ball::settle() {
  stop_hint();
  ball_.set_scale(0.9f);
  shadow_.set_scale(0.8f);
}

BallRect::BallRect(Game& game, Vec2 position) : DisplayObject(game) {
  move_to(position);
  add_rect({120, 200}).alpha = 0.5f;
  on_toy_tap(*this, {});
}

}  // namespace nidrello::playroom
