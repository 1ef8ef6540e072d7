/*
 * Builds the box in three layers, with the handkerchief between the back and the front of the
 * pack, and ties the handkerchief's events to the table and the baby.
 */
#include "scenes/feeding/handkerchiefs.hpp"

#include "core/ui_effects.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

Handkerchiefs::Handkerchiefs(FeedingGame& table, Vec2 place)
    : DisplayObject(table.game()), table_(table) {
  move_to(place);
  back_.add_image(picture("handkerchief_pack_"), {110, 55});
  front_.add_image(picture("handkerchief_pack_fg"), {110, 55});
}

Tissue& Handkerchiefs::add_tissue() {
  // Runs as the initialiser of tissue_, before the constructor's body. It uses table_, middle_ and
  // front_, which therefore have to be declared ahead of tissue_.
  TissueOptions options{
      .folder = "images/mg_feeding/",
      .home = {-5, -20},
      .carry_layer = front_,
      .face = {196, 124, 316, 244},
      .pull_scale = 0.7f,
      .pull_grows = true,
  };
  options.grabbed = [this] {
    stop_bounce(*this);
    // The box starts in the table's back group and moves to the front one when its handkerchief is
    // grabbed.
    table_.front().insert(*this);
  };
  options.wiped = [this] { table_.wipe_mouth(); };
  options.left_face = [this](Callback rested) {
    table_.baby().set_sequence("care_mg", {.to_setup = true, .on_done = std::move(rested)});
  };
  options.released = [this] { table_.let_baby_idle(); };
  return middle_.add<Tissue>(table_, std::move(options));
}

}  // namespace nidrello::feeding
