/*
 * Holds, moves and draws the particles of one type in the node's own space. `spawn` appends one
 * with its random variations, each frame `advance` moves them all and then drops the spent ones,
 * and `draw` makes a quad of each. The type is read anew each time, so changes to it reach living
 * particles, except for the image, which is loaded once in the constructor.
 */
#include "engine/particles/particle_cloud.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {
namespace {

// Units a second squared at weight 1: with this, confetti drifts the height of the screen as it
// fades.
constexpr float gravity = 400;

}  // namespace

// `type_` must stay declared before `picture_`, whose initialiser reads it after `type` has been
// moved from.
ParticleCloud::ParticleCloud(Engine& engine, std::shared_ptr<const ParticleType> type)
    : Node(engine), type_(std::move(type)), picture_(engine.pictures().load(type_->image)) {
  listen<FrameEvent>([this](const FrameEvent& frame) { advance(frame.delta); });
}

Vec2 ParticleCloud::birthplace(float direction) {
  Random& random = engine().random();
  const float radius = type_->emission_radius;
  if (type_->emission_shape == EmissionShape::point) return {};
  if (type_->emission_shape == EmissionShape::line)
    return rotated({random.real(-radius, radius), 0}, direction);
  // The square root spreads particles evenly over the disc: a draw of 0.25 gives half the radius,
  // which encloses a quarter of the area.
  const float reach = type_->emission_shape == EmissionShape::ring ? 1 : std::sqrt(random.real());
  return rotated({radius * reach, 0}, random.real(0, 360));
}

void ParticleCloud::spawn(Vec2 origin, float direction) {
  Random& random = engine().random();
  const ParticleType& type = *type_;
  // A variation of 60 fans out 30 degrees to either side.
  const float heading = direction + type.direction_variation * random.real(-0.5f, 0.5f);
  const float facing = type.orientation == ParticleType::Orientation::emitter ? direction : 0;
  particles_.push_back({
      .position = origin + birthplace(direction),
      .velocity =
          rotated({0, -type.velocity_start - random.real(0, type.velocity_variation)}, heading),
      .rotation = facing + random.real(0, type.rotation_variation),
      .spin = random.coin() ? type.rotation_change : -type.rotation_change,
      .alpha = type.alpha_start + random.real(0, type.alpha_variation),
      .scale = type.scale_start + random.real(0, type.scale_variation),
  });
}

void ParticleCloud::move(Particle& particle, Duration delta) const {
  const ParticleType& type = *type_;
  const float seconds = in_seconds(delta);
  particle.age += delta;

  // Changes the speed but keeps the direction: at speed 100, a change of -50 over 0.1 s scales by
  // 0.95, to 95. The floor of 0 stops a particle rather than turning it back, and one at rest has
  // no direction to scale.
  if (const float speed = distance({}, particle.velocity); speed > 0) {
    particle.velocity *= std::max(0.0f, 1 + type.velocity_change * seconds / speed);
  }
  particle.velocity.y += type.weight * gravity * seconds;
  particle.position += particle.velocity * seconds;
  particle.rotation = type.orientation == ParticleType::Orientation::along_travel
                          ? angle_between({}, particle.velocity) + 90
                          : particle.rotation + particle.spin * seconds;

  const bool fading = type.fade_out_speed != 0 && particle.age >= type.fade_out_delay;
  particle.alpha = std::min(
      1.0f, particle.alpha + (fading ? type.fade_out_speed : type.fade_in_speed) * seconds);
  const bool shrinking = type.scale_out_delay && particle.age >= *type.scale_out_delay;
  particle.scale =
      std::min(type.scale_max,
               particle.scale + (shrinking ? type.scale_out_speed : type.scale_in_speed) * seconds);
}

void ParticleCloud::advance(Duration delta) {
  if (particles_.empty()) return;
  // Moving comes before the removal below, so a particle born with alpha or scale 0 can first grow
  // above it.
  for (Particle& particle : particles_) move(particle, delta);

  // Only a particle's position is tested, not its corners, hence the margin around the screen; a
  // `draw_area` is taken as it is.
  const Rect area = type_->draw_area.value_or(engine().screen().actual.widened(type_->size.x));
  const Transform placement = to_stage();
  std::erase_if(particles_, [&](const Particle& particle) {
    return particle.age >= type_->life_time || particle.alpha <= 0 || particle.scale <= 0 ||
           (type_->kill_outside_screen && !area.touches(placement(particle.position)));
  });
}

void ParticleCloud::draw(Canvas& canvas) {
  if (!picture_.texture) return;
  for (const Particle& particle : particles_) {
    const Transform placement =
        Transform::of(particle.position, particle.rotation, Vec2{particle.scale});
    Canvas::Quad corners = Canvas::corners_of(Rect::around({}, type_->size));
    std::ranges::transform(corners, corners.begin(), placement);
    canvas.quad({picture_.texture.get(), {1, 1, 1, particle.alpha}, type_->blend}, corners);
  }
}

}  // namespace nidrello
