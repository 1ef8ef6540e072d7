/*
 * One randomly drawn skin name picks both the picture on the pillow and the pacifier the baby then
 * wears, and once this one has fallen, given or not, a new one is spawned and the toy given back.
 */
#include "scenes/care/pacifier.hpp"

#include "scenes/care/care_game.hpp"
#include "scenes/care/room.hpp"

namespace nidrello::care {

Pacifier::Pacifier(CareGame& care)
    : Tool(care, "pacifier", {220, 158, 260, 198}),
      skin_(pacifier_skin(engine().random().between(1, pacifier_count))) {
  add_picture(*this, "pacifiers/" + skin_ + ".png", {51, 35});
  move_to({117, 190});
  game().sounds.play_sound("care_pacifier");
  grow();
}

void Pacifier::on_given() {
  care_.take_out_pacifier();
  BabyCharacter& baby = care_.baby();
  baby.pacifier_id = skin_;
  baby.set_sequence("dummy", {.loop = true, .to_setup = true});
  care_.cure(care_.hint.pacifier_cured);
}

void Pacifier::on_fallen(bool /*given*/) {
  care_.spawn_pacifier();
  care_.give_back_toy();
}

}  // namespace nidrello::care
