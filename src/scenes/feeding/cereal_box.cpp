/*
 * Lets the child carry a cereal box to the bowl, where it takes over and pours by itself. While it
 * is carried, its place and the bowl's state are checked; then one chain of steps moves and tilts
 * the box, fills the bowl and brings the box home. The flakes come from a named emitter inside the
 * bowl, so they fall between its back and its front.
 */
#include "scenes/feeding/cereal_box.hpp"

#include "scenes/feeding/bowl.hpp"
#include "scenes/feeding/feeding_game.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 over_bowl{273, 118};

struct Flake {
  const char* name;
  const char* picture;
  Vec2 size;
  float weight;
  float velocity_variation;
  EmissionShape shape;
};

constexpr Flake flakes[] = {
    {"MusliParticles1", "musli_particle_1", {8, 5}, 0.3f, 0, EmissionShape::line},
    {"MusliParticles2", "musli_particle_2", {15, 13}, 0.4f, 10, EmissionShape::point},
    {"MusliParticles3", "musli_particle_3", {15, 10}, 0.2f, 10, EmissionShape::point},
};

/// Made on demand, since the scene clears all particles whenever it hides.
Emitter& flake_emitter(Group& inside_bowl) {
  Particles& particles = inside_bowl.engine().particles();
  // An emitter found by its name has its flake types already, so they are not attached twice.
  if (Emitter* emitter = particles.emitter("MusliEmitter")) return *emitter;

  Emitter& emitter = particles.create_emitter("MusliEmitter", inside_bowl);
  emitter.move_to({0, -100});
  emitter.rotation = -120;
  for (const Flake& flake : flakes) {
    const ParticleType type{
        .image = picture(flake.picture),
        .size = flake.size,
        .velocity_variation = flake.velocity_variation,
        .weight = flake.weight,
        .emission_shape = flake.shape,
        .emission_radius = 5,
        .draw_area = Rect{0, 0, 290, 275},  // They end behind the bowl's front.
    };
    emitter.attach(particles.create_type(flake.name, type), 5, 2000ms);
  }
  return emitter;
}

}  // namespace

CerealBox::CerealBox(FeedingGame& table, Vec2 home) : Tool(table, "cereal", home) {
  add_image(picture("musli"), {75, 95}).set_scale(0.8f);
}

void CerealBox::grabbed() {
  set_scale(1.2f);
}

void CerealBox::carried() {
  if (Bowl::pour_zone.contains(position()) && !table_.bowl().cereal_in()) pour();
}

void CerealBox::dropped() {
  end_use();
  back_to_shelf();
}

void CerealBox::pour() {
  // cereal_in turns true when fill_cereal runs, after the 200 ms move. Until then this keeps
  // carried from starting a second pour.
  take_touches(false);
  sequence()
      .tween(*this, 200ms, {.position = over_bowl, .easing = Easing::in_sine})
      .then([this] {
        pour_sound_.play("feeding_cereal_pour");
        table_.bowl().fill_cereal();
      })
      .tween(*this, {.rotation = -110})
      .then([this] { flake_emitter(table_.bowl().inside()).start(); })
      .wait(2500ms)
      .then([this] {
        pour_sound_.stop();
        // The hint is marked after the box is home and put_down has run, since back_to_shelf adds
        // that step first.
        back_to_shelf().then([this] { table_.hint.cereal_cured = true; });
      });
}

Sequence CerealBox::back_to_shelf() {
  return go_home({.scale = 1, .easing = Easing::in_sine}).then([this] { put_down(); });
}

}  // namespace nidrello::feeding
