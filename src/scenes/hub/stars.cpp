/*
 * Makes the star effects, in two ways. `stars`, `progress_stars` and `winning_stars` each adjust
 * the type from `sparkle` and pass it to `apply`, which keeps one emitter per name, so that a
 * later call can move, stop, restart or delete what an earlier one made. `create_stars_emitter`
 * does no such lookup: it builds a new emitter with three particle types, and the caller places
 * and starts it.
 */
#include "scenes/hub/stars.hpp"

#include <fmt/core.h>

namespace nidrello::hub {
namespace {

// The suffix tells the presets apart, as the names of both emitter and type are made from it. Two
// presets with the same suffix would share one emitter.
struct Preset {
  std::string suffix;
  ParticleType type;
  bool loop;
  float rate;
  Duration duration, delay;
};

// Holds what the presets have in common. The emission radius is left open, and each preset sets
// its own.
ParticleType sparkle(const Game& game, int picture) {
  return {.image = fmt::format("images/medals/medals_particles_{}.png", picture),
          .size = {31, 31},
          .velocity_start = 10,
          .direction_variation = 360,
          .scale_start = 0.2f,
          .scale_variation = 0.2f,
          .scale_max = 1,
          .scale_in_speed = 0.1f,
          .rotation_variation = 360,
          .rotation_change = 90,
          .emission_shape = EmissionShape::ring,
          .draw_area = game.screen.widened(20),
          .blend = Blend::add};
}

Emitter* apply(Game& game, const Preset& preset, const StarPresetOptions& options) {
  Particles& particles = game.engine.particles();
  const std::string emitter_name = "E_STARS" + preset.suffix, type_name = "P_STARS" + preset.suffix;
  // Deleting comes before all other options and is the one case that returns null, so callers have
  // to check the result.
  if (options.destroy) {
    particles.delete_emitter(emitter_name);
    particles.delete_type(type_name);
    return nullptr;
  }

  Emitter* emitter = particles.emitter(emitter_name);
  // The type, `loop`, duration and delay count only when the emitter is created. A later call with
  // other values keeps the old ones until the emitter has been destroyed; the rate alone is set
  // again at a start.
  if (!emitter) {
    emitter = &particles.create_emitter(emitter_name, game.engine.stage(), preset.loop);
    emitter->attach(particles.create_type(type_name, preset.type), preset.rate, preset.duration,
                    preset.delay);
  }
  if (options.stop) emitter->stop();
  // What is not given stays as it is: with only x = 100, an emitter at (40, 60) moves to (100,
  // 60).
  emitter->move_to({options.x.value_or(emitter->x), options.y.value_or(emitter->y)});
  emitter->rotation = options.r.value_or(emitter->rotation);
  if (options.group) options.group->insert(*emitter);
  // This gets the registered type and not the preset's copy, so it can also change an effect that
  // already exists.
  if (options.properties) options.properties(*particles.type(type_name));
  if (options.target) emitter->follow(options.target, options.target_offset);
  // An active emitter is left running, so repeated calls with `play` do not start it over.
  if (options.play && !emitter->active()) {
    emitter->set_emission_rate(preset.rate);
    emitter->start(options.one_shot);
  }
  return emitter;
}

}  // namespace

Emitter* stars(Game& game, const StarPresetOptions& options) {
  ParticleType type = sparkle(game, 1);
  type.weight = 0.01f;
  type.velocity_variation = 10;
  type.alpha_start = 0.75f;
  type.fade_out_speed = -0.4f;
  type.fade_out_delay = 200ms;
  type.emission_shape = EmissionShape::disc;
  type.emission_radius = 15;
  Emitter* emitter =
      apply(game, {"", type, options.loop, options.emission_rate, 500ms, 100ms}, options);
  // `apply` passes on a target only if there is one. The empty one here lets a call without a
  // target end the following that an earlier call began.
  if (emitter && !options.target) emitter->follow({});
  return emitter;
}

Emitter* progress_stars(Game& game, const StarPresetOptions& options) {
  ParticleType type = sparkle(game, 2);
  type.velocity_variation = 5;
  type.direction_variation = 90;
  type.fade_out_speed = -0.6f;
  type.fade_out_delay = 300ms;
  type.emission_radius = 10;
  return apply(game, {"_PROGRESS", type, true, 50, 1000ms, 0ms}, options);
}

Emitter* winning_stars(Game& game, const StarPresetOptions& options) {
  ParticleType type = sparkle(game, 1);
  type.velocity_start = 0;
  type.velocity_variation = 2;
  type.rotation_change = 10;
  type.alpha_start = 0.2f;
  type.fade_in_speed = 0.5f;
  type.fade_out_speed = -0.2f;
  type.fade_out_delay = 1000ms;
  type.scale_start = 0.1f;
  type.scale_max = 2;
  // Half the width as radius makes the ring as wide as the screen.
  type.emission_radius = game.screen.width() / 2;
  type.life_time = 10s;
  return apply(game, {"_WINNING", type, true, 15, 1000ms, 0ms}, options);
}

// The suffix goes into every name: with "2" the emitter is "stars_emitter2" and its first type
// "stars1_particles2". Bursts that live at the same time therefore need different suffixes.
Emitter& create_stars_emitter(Game& game, Group& parent, const StarBurst& burst) {
  Particles& particles = game.engine.particles();
  Emitter& emitter = particles.create_emitter("stars_emitter" + burst.suffix, parent);
  emitter.move_to(game.screen.centre());
  int number = 0;
  for (const float size : {15.0f, 35.0f, 38.0f}) {
    const ParticleType type{
        .image = fmt::format("images/ui/particles/particle_{}.png", ++number),
        .size = Vec2{size},
        .velocity_start = burst.velocity,
        .velocity_variation = 10,
        .direction_variation = 360,
        .weight = 0.01f,
        .alpha_start = 0.75f,
        .fade_out_speed = burst.fade_out_speed,
        .fade_out_delay = 200ms,
        .scale_start = 0.4f,
        .scale_variation = 0.8f,
        .scale_max = 1,
        .scale_in_speed = 0.1f,
        .rotation_variation = 360,
        .rotation_change = 90,
        .emission_shape = burst.shape,
        .emission_radius = burst.radius,
        .life_time = 2000ms,
        .draw_area = game.screen.widened(20),
        .blend = Blend::add,
    };
    // Each of the three sizes is attached with a rate of 30, so together they give three times
    // that.
    emitter.attach(
        particles.create_type(fmt::format("stars{}_particles{}", number, burst.suffix), type), 30,
        burst.duration);
  }
  return emitter;
}

}  // namespace nidrello::hub
