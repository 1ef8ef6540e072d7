#include "scenes/care/powder.hpp"

#include <utility>

#include "core/ui_effects.hpp"
#include "scenes/care/particle_presets.hpp"
#include "scenes/care/room.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::care {
namespace {

constexpr float enough_rubbing = 50;

}  // namespace

Powder::Powder(Game& game, Callback rubbed_enough)
    : DisplayObject(game),
      back_(add_layer("back")),
      sponge_(add_picture(add_layer("front"), "diaper_change/powder_sponge.png", {105, 105})),
      rubbed_enough_(std::move(rubbed_enough)) {
  add_picture(back_, "diaper_change/powder.png", {110, 110});
  make_draggable(sponge_, *this,
                 {.hang = 10,
                  .moved = [this] { rub(); },
                  .released = [this] { stop_puffing(); },
                  .held_at = [this](Vec2 place) { puff_at(grab_point_ = place); }});
  sponge_.take_touches(false);
}

void Powder::move_top() {
  puff_at({});
  game().sounds.play_sound("care_powder");
  bounce(sponge_, curves::wobble({1.1f, 0.9f, 1.1f, 0.95f, 1}), {.callback = [this] {
           stop_puffing();
           sponge_.take_touches(true);
         }});
}

// Every move counts its whole distance from where the sponge was taken, so small rubs far from the
// box do as well as wide ones.
void Powder::rub() {
  sum_distance_ += distance(sponge_.position(), grab_point_) / 100;
  move_sound_.keep_playing("care_powder");
  puff_at(sponge_.position());
  if (sum_distance_ >= enough_rubbing && rubbed_enough_) std::exchange(rubbed_enough_, {})();
}

// The activity beneath may clear the particles at any moment, so the emitter is never kept.
void Powder::puff_at(Vec2 place) {
  Particles& particles = engine().particles();
  Emitter* emitter = particles.emitter(powder_emitter);
  if (!emitter) {
    particles.clean_up();
    emitter = &create_powder_particles(particles, back_);
  }
  emitter->move_to(place);
  if (!emitter->active()) emitter->start();
}

void Powder::stop_puffing() {
  if (Emitter* emitter = engine().particles().emitter(powder_emitter)) emitter->stop();
}

}  // namespace nidrello::care
