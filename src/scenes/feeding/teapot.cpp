/*
 * Pours tea into the glass when carried near it, and boils with a rattling lid and steam to draw
 * attention. Boiling runs from boil() to steam(), and on to pour() if asked. Pouring tilts the
 * pot, fills the glass, then clears the stream and goes home.
 */
#include "scenes/feeding/teapot.hpp"

#include "scenes/feeding/feeding_game.hpp"
#include "scenes/feeding/glass.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 beside_glass{133, 259};
constexpr float pour_radius = 50;
constexpr Vec2 spout_over_glass{106, 232};
constexpr float pour_angle = 40;

/// Made on demand, since the scene clears all particles whenever it hides.
Emitter& steam_emitter(Group& teapot, Group& air) {
  Particles& particles = teapot.engine().particles();
  // An emitter that is still alive is reused, so repeated boiling does not pile them up.
  if (Emitter* emitter = particles.emitter("SteamEmitter")) return *emitter;

  const ParticleType puff{
      .image = picture("teapot_particle"),
      .size = {18, 13.8f},
      .velocity_start = 100,
      .velocity_variation = 40,
      .direction_variation = 10,
      .alpha_start = 0.3f,
      .alpha_variation = 0.5f,
      .fade_in_speed = 1,
      .fade_out_speed = -5,
      .fade_out_delay = 500ms,
      .scale_start = 0.25f,
      .scale_variation = 0.7f,
      .scale_max = 1,
      .scale_in_speed = 0.4f,
      .emission_shape = EmissionShape::line,
      .life_time = 1000ms,
      .group = air,
  };
  Emitter& emitter = particles.create_emitter("SteamEmitter", teapot);
  emitter.move_to({32, -10});
  emitter.rotation = 20;
  emitter.attach(particles.create_type("SteamParticles", puff), 20, 2000ms);
  return emitter;
}

}  // namespace

Teapot::Teapot(FeedingGame& table, Vec2 home) : Tool(table, "teapot", home) {}

Image& Teapot::add_stream(std::string_view name) {
  Image& stream = add_image(picture(name), {18, 45}, {52, 0});
  stream.rotation = -pour_angle;  // So that it hangs straight down from the tilted pot.
  stream.alpha = 0;
  return stream;
}

void Teapot::grabbed() {
  // A mere touch ends the boiling at hint time. The wobble goes on until finish_pouring() sets
  // teapot_cured.
  table_.hint.teapot_clicked = true;
}

void Teapot::carried() {
  if (in_circle(position(), beside_glass, pour_radius) && !table_.glass().full()) pour();
}

void Teapot::dropped() {
  end_use();
  go_home().then([this] { put_down(); });
}

void Teapot::pour() {
  take_touches(false);
  // carried() has checked this already, but steam() can also lead here after 2500 ms, and the
  // glass may have been filled by then.
  if (table_.glass().full()) {
    go_home({.easing = Easing::in_sine}).then([this] { put_down(); });
    return;
  }
  sequence()
      .tween(*this, 1000ms, {.position = spout_over_glass, .rotation = pour_angle})
      .then([this] {
        pour_sound_.play("feeding_tea_pour");
        pour_liquid();
        table_.glass().fill();
      })
      .wait(1000ms)
      .then([this] { finish_pouring(); });
}

void Teapot::pour_liquid() {
  pour1_.alpha = 1;
  // pour1_ shows alone for 100 ms, then the two pictures cross-fade with alphas that add up to 1,
  // such as 0.25 and 0.75 a quarter of the way in. The loop runs until finish_pouring() cancels
  // it.
  sequence("stream")
      .wait(100ms)
      .animate(100ms,
               [this](float progress) {
                 pour1_.alpha = progress;
                 pour2_.alpha = 1 - progress;
               })
      .repeat();
}

void Teapot::finish_pouring() {
  release_focus();
  pour_sound_.stop();
  // Has to come before the alphas are cleared, as a running loop would set them again.
  cancel("stream");
  pour1_.alpha = pour2_.alpha = 0;
  end_use();
  table_.hint.teapot_cured = true;
  go_home({.easing = Easing::in_sine}).then([this] { put_down(); });
}

void Teapot::boil(bool then_pour) {
  // Boiling again while the lid still rattles starts the rattle over instead of running two at
  // once.
  cancel("rattle");
  Sequence rattle = sequence("rattle");
  // Ten turns of 75 ms make 750 ms, and the last one lays the lid level.
  for (const float angle : {4.f, -4.f, 4.f, -4.f, 4.f, -4.f, 4.f, -4.f, 4.f, 0.f}) {
    rattle.tween(lid_, 75ms, {.rotation = angle});
  }
  rattle.then([this, then_pour] { steam(then_pour); });
}

void Teapot::steam(bool then_pour) {
  if (!table_.window_over) steam_sound_.play("feeding_tea_steam");
  steam_emitter(*this, table_.front()).start();
  after(2500ms, [this, then_pour] {
    steam_sound_.stop();
    if (then_pour) pour();
  });
}

void Teapot::stop() {
  // This also drops the steam() waiting at the end of the rattle. The lid may be caught tilted by
  // up to 4 degrees, hence the reset below.
  cancel("rattle");
  lid_.rotation = 0;
  steam_sound_.stop();
}

}  // namespace nidrello::feeding
