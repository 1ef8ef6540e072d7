/*
 * Sets up the star effects of the puzzles. Both public functions describe only the motion of their
 * stars and hand it to create_stars_emitter(), which adds the common look and attaches three kinds
 * of star to one emitter. One returns the emitter for the caller to place and start, the other
 * fires at once.
 */
#include "scenes/puzzles/stars.hpp"

#include <fmt/format.h>

namespace nidrello::puzzles {
namespace {

/// Completes `type` with what all the stars have in common.
Emitter& create_stars_emitter(Game& game, Group& layer, ParticleType type, Duration emission) {
  // These assignments overwrite whatever the caller has set in the same fields, so a setting that
  // is to differ between the effects can't stay here.
  type.direction_variation = 360;
  type.rotation_variation = 360;
  type.alpha_start = 0.75f;
  type.fade_out_speed = -0.4f;
  type.fade_out_delay = 200ms;
  type.scale_variation = 0.8f;
  type.scale_in_speed = 0.1f;
  type.scale_max = 1;
  type.emission_shape = EmissionShape::disc;
  type.life_time = 2000ms;
  type.draw_area = game.screen.widened(20);
  type.blend = Blend::add;

  Particles& particles = game.engine.particles();
  Emitter& emitter = particles.create_emitter("stars_emitter", layer);
  for (const auto& [number, size] : {std::pair{1, 15.0f}, {2, 35.0f}, {3, 38.0f}}) {
    // `type` is reused: each round replaces just the picture and its size before the next kind is
    // created from it, and all else stays shared.
    type.image = fmt::format("images/ui/particles/particle_{}.png", number);
    type.size = Vec2{size};
    emitter.attach(particles.create_type(fmt::format("stars{}_particles", number), type), 10,
                   emission);
  }
  return emitter;
}

}  // namespace

// Nothing is seen until the caller starts the emitter, which it can move and start again for each
// burst.
Emitter& add_puzzle_stars(Game& game, Group& layer, Duration emission) {
  const ParticleType stars{.velocity_start = 20,
                           .velocity_variation = 20,
                           .scale_start = 0.1f,
                           .rotation_change = 180,
                           .emission_radius = 150};
  return create_stars_emitter(game, layer, stars, emission);
}

// Creates an emitter of its own at every call, with an emission time of 800 ms.
void burst_tile_stars(Game& game, Group& layer, Vec2 point) {
  // Any slower, and their light adds up to one white blot over the picture.
  const ParticleType stars{.velocity_start = 60,
                           .velocity_variation = 60,
                           .velocity_change = 5,
                           .weight = 0.01f,
                           .scale_start = 0.4f,
                           .rotation_change = 90,
                           .emission_radius = 30};
  Emitter& emitter = create_stars_emitter(game, layer, stars, 800ms);
  emitter.move_to(point);
  emitter.start();
}

}  // namespace nidrello::puzzles
