/*
 * Runs a toy along the rails on one named sequence: away to the left, a jump to the right, and
 * back to its parking place. Smoke comes from an emitter made at the first departure, and a
 * derived class hears of the arrival through `on_parked`.
 */
#include "scenes/playroom/rail_toy.hpp"

#include "scenes/playroom/pictures.hpp"

namespace nidrello::playroom {

RailToy::RailToy(ActivityGame& room, Vec2 parking)
    : DisplayObject(room.game()), room_(room), parking_(parking) {
  move_to(parking);
}

void RailToy::move() {
  take_touches(false);
  // Made anew whenever the handle is empty, as it is on the first run and after the particles have
  // been cleared.
  if (!smoke_) make_smoke();
  puff(true);
  sequence("go")
      .tween(*this, 4000ms, {.x = 200})
      .then([this] { puff(false); })
      .tween(*this, 2500ms, {.x = -100})
      .then([this] {
        puff(true);
        // Jumps to the other side, to come in from the right. Parked at 522, it reappears at 662
        // and rolls the last 140 in 1.5 seconds.
        x = parking_.x + 140;
      })
      .tween(*this, 1500ms, {.x = parking_.x})
      .then([this] { on_parked(); })
      .wait(1000ms)
      .then([this] {
        puff(false);
        take_touches(true);
      });
}

void RailToy::puff(bool on) {
  // The emitter can vanish in the middle of a run, so the later steps of the sequence must cope
  // without it.
  if (!smoke_) return;
  on ? smoke_->start() : smoke_->stop();
}

void RailToy::make_smoke() {
  const ParticleType cloud{
      .image = picture_file("train_particle_1"),
      .size = {25, 25},
      .velocity_start = 60,
      .velocity_variation = 10,
      .direction_variation = 10,
      .alpha_start = 0.2f,
      .alpha_variation = 0.8f,
      .fade_in_speed = 1,
      .fade_out_speed = -5,
      .fade_out_delay = 500ms,
      .scale_start = 0.1f,
      .scale_variation = 0.7f,
      .scale_max = 1,
      .scale_in_speed = 0.5f,
      .emission_shape = EmissionShape::line,
      .emission_radius = 2,
      .group = room_,
  };
  // Starts as a copy, so what is not set below, such as the fading, follows the cloud.
  ParticleType wisp = cloud;
  wisp.image = picture_file("train_particle_2");
  wisp.size = {15, 10};
  wisp.velocity_start = 70;
  wisp.direction_variation = 20;
  wisp.scale_start = 0.2f;
  wisp.scale_variation = 0.5f;
  wisp.scale_max = 0.6f;
  wisp.scale_in_speed = 1;
  wisp.emission_shape = EmissionShape::point;
  wisp.emission_radius = 5;

  Particles& particles = engine().particles();
  smoke_ = particles.create_emitter("SmokeEmitter", *this, true);
  smoke_->move_to({-54, -18});
  smoke_->attach(particles.create_type("SmokeParticles1", cloud), 5, 2000ms);
  smoke_->attach(particles.create_type("SmokeParticles2", wisp), 5, 2000ms);
}

}  // namespace nidrello::playroom
