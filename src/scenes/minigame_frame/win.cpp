/*
 * Ends an activity. `slide_in_tick` brings in the button, and `celebrate` runs the closing show as
 * a chain: confetti and a dim start together, a star then flies to the counter if there is one,
 * and `leave` comes last. Each link starts the next from its callback, so a link that does not
 * call on would keep the player in the scene.
 */
#include "scenes/minigame_frame/win.hpp"

namespace nidrello {
namespace {

struct Confetti {
  const char* name;
  const char* picture;
  Vec2 size;
  float velocity_variation = 10;
};

// Each row becomes a particle type of its own on one shared emitter. Rows without a fourth value
// use the default variation of 10.
constexpr Confetti confetti[] = {
    {"CurlyParticles2", "curly_2.png", {20, 45}, 150},
    {"CurlyParticles3", "curly_3.png", {20, 45}, 100},
    {"StarParticle1", "star_1.png", {25, 25}},
    {"StarParticle2", "star_2.png", {25, 25}},
    {"StarParticle3", "star_3.png", {25, 25}},
    {"StarParticle4", "star_4.png", {25, 25}},
    {"StarParticle5", "star_5.png", {25, 25}},
    {"PaperParticle1", "paper_1.png", {10, 8}},
    {"PaperParticle2", "paper_2.png", {10, 8}},
    {"PaperParticle3", "paper_3.png", {10, 8}},
};

void throw_confetti(Game& game, Group& ui) {
  Particles& particles = game.engine.particles();
  Emitter& emitter = particles.create_emitter("WinEmitter", ui);
  emitter.move_to({game.screen.centre().x, game.screen.top});
  emitter.rotation = 180;
  for (const Confetti& kind : confetti) {
    const ParticleType type{
        .image = std::string{"images/ui/particles/"} + kind.picture,
        .size = kind.size,
        .velocity_start = 200,
        .velocity_variation = kind.velocity_variation,
        .direction_variation = 100,
        .weight = 0.5f,
        .fade_in_speed = 1,
        .fade_out_speed = -1,
        .fade_out_delay = 1000ms,
        .scale_start = 0.2f,
        .scale_variation = 1,
        .scale_max = 2,
        .scale_in_speed = 0.5f,
        .rotation_variation = 150,
        .rotation_change = 200,
        .emission_shape = EmissionShape::line,
        .emission_radius = 400,
        .kill_outside_screen = false,
    };
    emitter.attach(particles.create_type(kind.name, type), 5, 3000ms);
  }
  emitter.start();
}

}  // namespace

TickButton& slide_in_tick(Game& game, Group& ui, Callback pressed, bool chime_first,
                          Duration time) {
  const ScreenEdges& screen = game.screen;
  auto& tick =
      ui.add<TickButton>(game, Vec2{screen.right - 40, screen.bottom + 20}, std::move(pressed));
  // Used exactly once: either right away, or at the end of the slide, where `chime_first` puts an
  // empty callback in its place.
  const Callback chime = [&game] { game.sounds.play_sound("all_tick"); };
  if (chime_first) chime();
  tick.tween(tick, time, {.y = screen.bottom - 40}).then(chime_first ? Callback{} : chime);
  return tick;
}

void celebrate(Game& game, Group& ui, const Handle<StarCounter>& counter, Callback leave) {
  throw_confetti(game, ui);
  game.sounds.play_sound("all_particles_01");
  if (counter) counter->to_front();

  Rectangle& win_rect = ui.add_rect(game.screen.size(), game.screen.centre(), black);
  win_rect.alpha = 0;
  // The dim is fully transparent at first, yet it has to hold off touches from the start and not
  // only once it can be seen.
  win_rect.hit_testable = true;
  win_rect.swallow_touches();

  // Adds the last second before `leave`. Without a counter that makes 3000 ms in all: 1000 to dim,
  // 1000 to wait and 1000 here. With one, the star's pop and flight add about 800.
  const Callback linger = ui.guard([&ui, leave = std::move(leave)] { ui.after(1000ms, leave); });
  ui.tween(win_rect, 1000ms, {.alpha = 0.5f}).wait(1000ms).then([&game, &ui, counter, linger] {
    // Tested only now, because the counter may have gone during the two seconds before. Both
    // branches pass on `linger`.
    if (!counter) return linger();
    counter->add_coins(
        1, {.from = game.screen.centre(), .group = ui, .gift = true, .callback = linger});
  });
}

}  // namespace nidrello
