/*
 * Builds looping emitters under fixed names, each with one particle type attached, and returns
 * them for the caller to place and start. The bubbles come with a matching removal.
 */
#include "scenes/care/particle_presets.hpp"

namespace nidrello::care {

Emitter& create_teeth_bubbles(Particles& particles, Group& group, float rotation, float rate) {
  // The fade is timed to the life: from full alpha at 2 a second it takes 500 ms, so a bubble that
  // starts fading at 2000 ms is gone as its 2500 ms run out.
  const ParticleType type{
      .image = "images/mg_care/d_particle_bubble.png",
      .size = {23, 23},
      .velocity_start = 40,
      .velocity_variation = 20,
      .direction_variation = 50,
      .fade_out_speed = -2,
      .fade_out_delay = 2000ms,
      .scale_start = 0.4f,
      .scale_variation = 0.6f,
      .life_time = 2500ms,
  };
  Emitter& emitter = particles.create_emitter("bubbleEmitter", group, true);
  emitter.rotation = rotation;
  emitter.attach(particles.create_type("TeethBubbles", type), rate, 2500ms);
  return emitter;
}

void remove_teeth_bubbles(Particles& particles) {
  // Both names must match those in create_teeth_bubbles. The emitter goes first, since the type is
  // attached to it.
  particles.delete_emitter("bubbleEmitter");
  particles.delete_type("TeethBubbles");
}

Emitter& create_poop_particles(Particles& particles, Group& group) {
  const ParticleType type{
      .image = "images/mg_care/poop_particle-38.png",
      .size = {10, 25},
      .velocity_start = 15,
      .direction_variation = 60,
      .fade_out_speed = -0.5f,
      .fade_out_delay = 1500ms,
      .emission_shape = EmissionShape::line,
      .emission_radius = 25,
      .life_time = 3500ms,
  };
  Emitter& emitter = particles.create_emitter("PoopEmitter", group, true);
  emitter.attach(particles.create_type("PoopParticles", type), 5, 5000ms);
  return emitter;
}

Emitter& create_powder_particles(Particles& particles, Group& group) {
  const ParticleType type{
      .image = "images/mg_care/diaper_change/powder_particle.png",
      .size = {103.5f, 81},
      .velocity_start = 10,
      .velocity_variation = 2,
      .direction_variation = 5,
      .alpha_start = 0.5f,
      .alpha_variation = 0.5f,
      .fade_in_speed = 1,
      .fade_out_speed = -5,
      .fade_out_delay = 500ms,
      .scale_start = 0.25f,
      .scale_variation = 0.5f,
      .scale_max = 1,
      .scale_in_speed = 0.4f,
      .emission_shape = EmissionShape::disc,
      .emission_radius = 45,
      .life_time = 1000ms,
  };
  // Powder finds this emitter again by powder_emitter rather than keeping the reference, so the
  // name here has to stay that constant.
  Emitter& emitter = particles.create_emitter(powder_emitter, group, true);
  emitter.attach(particles.create_type("PowderParticles", type), 20, 2000ms);
  return emitter;
}

}  // namespace nidrello::care
