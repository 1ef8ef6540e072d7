/*
 * Runs the care scene: it furnishes the room, keeps the baby's wants in `hint` and gives the tools
 * shared ways to act on the baby. A tool such as the bottle calls `pick_up`, changes the baby and
 * ends with `put_down`. Handles let the scene find toys and tools that may have been destroyed and
 * made anew. The diaper is changed in a close-up scene, whose result comes back through `on_show`.
 */
#include "scenes/care/care_game.hpp"

#include <algorithm>
#include <utility>

#include "core/ui_effects.hpp"
#include "scenes/care/bottle.hpp"
#include "scenes/care/diaper_close_up.hpp"
#include "scenes/care/pacifier.hpp"
#include "scenes/care/room.hpp"
#include "scenes/minigame_frame/tissue.hpp"

namespace nidrello::care {
namespace {

constexpr const char* very_near = "very_near";
constexpr std::string_view clearing_timer = "poop_timer_start";

}  // namespace

CareGame::CareGame(Game& game)
    : ActivityGame(game, "mingame_care", 200ms, {"back", "middle", "front", very_near, "ui"}) {
  // Coming from the hub fills the diaper; from elsewhere the stored value stands, and below an
  // unset one counts as full.
  if (engine().scenes().previous_name() == scene_names::hub) game.full_diaper = true;

  furnish_room(*this);
  add_handkerchief();
  add_toys();
  spawn_pacifier();
  chest_.emplace(*this);
  milk_ = front().add<Bottle>(*this);
  add_progress_bar(5, [this](int /*slot*/) { finish_wipe(); });

  add_baby(front(), {239, 269});
  rest_baby();
  if (game.full_diaper.value_or(true)) add_diaper_spot();
}

void CareGame::on_show(const SceneParams& result) {
  // Each showing starts the three seconds afresh, so a timer from before the close-up cannot fire
  // early.
  cancel(clearing_timer);
  after(clearing_timer, 3000ms, [this] { engine().particles().clean_up(); });

  const auto* diaper = result.get<DiaperResult>();
  if (diaper && diaper->add_points && !hint.diaper_cured) change_diaper();
}

void CareGame::on_win() {
  cancel(clearing_timer);  // It would take the confetti with it.
}

void CareGame::on_destroy() {
  // A win has cancelled the timer, so what is left of the particles goes here.
  engine().particles().clean_up();
}

// The baby and the hand

void CareGame::pick_up(Node& tool, std::string_view id) {
  active_tool = id;
  // A hint may still be bouncing it.
  stop_bounce(tool);
  layer(very_near).insert(tool);
  look_at(tool);
}

void CareGame::put_down() {
  active_tool.reset();
  look_ahead();
}

void CareGame::rest_baby() const {
  baby().set_sequence("care_mg", {.loop = true, .to_setup = true});
}

// The pacifier

void CareGame::spawn_pacifier() {
  pacifier_ = back().add<Pacifier>(*this);
}

void CareGame::take_out_pacifier() const {
  // The exchange empties the id at once, so a second call finds nothing and returns before
  // touching the skins.
  const auto skin = std::exchange(baby().pacifier_id, {});
  if (!skin) return;
  baby().remove_skin(*skin);
  baby().load(true);
}

// The toys

void CareGame::add_toys() {
  // These two toys get a shadow. The other homes hold an empty handle, which is why each use of a
  // shadow tests it first.
  homes_[ToyKind::duck].shadow = add_shadow(back(), {58, 209}, 0.3f);
  homes_[ToyKind::rattle].shadow = add_shadow(back(), {343, 253}, 0.5f);
  for (const ToyKind kind : room_toys) {
    place_toy(kind, kind == ToyKind::bubble ? front() : back()).take_touches(true);
  }
}

Toy& CareGame::place_toy(ToyKind kind, Group& layer) {
  homes_[kind].toy = layer.add<Toy>(*this, kind);
  return *homes_[kind].toy;
}

void CareGame::spawn_toy(ToyKind kind) {
  if (lives_in_chest(kind)) return;
  Toy& toy = place_toy(kind, kind == ToyKind::bubble ? middle() : back());
  // The rattle unfolds from a flat sliver; the others swell from a dot.
  toy.grow(kind == ToyKind::rattle ? Vec2{0.01f, 0.001f} : Vec2{0.01f, 0.01f})
      .then([shadow = homes_[kind].shadow] {
        if (shadow) shadow->visible = true;
      });
}

void CareGame::take_from_home(ToyKind kind) {
  if (lives_in_chest(kind)) return chest_->give_up(kind);
  if (const auto& shadow = homes_[kind].shadow) shadow->visible = false;
}

void CareGame::give_back_toy() {
  // Emptied before the new toy is made. For a chest toy `spawn_toy` does nothing, and the empty
  // `toy_in_use` is what lets `Chest::open` bring it out again.
  if (const auto toy = std::exchange(toy_in_use, {})) spawn_toy(*toy);
}

// The handkerchief

void CareGame::add_handkerchief() {
  constexpr Vec2 package{401, 267};
  add_picture(back(), "handkerchief_package_back.png", {95, 45}, package);
  add_picture(front(), "handkerchief_package_front.png", {95, 45}, package);
  // Lies in the layer between the two package pictures, so that the front one covers its lower
  // part; its home works out at {409, 242}.
  handkerchief_ = middle().add<Tissue>(
      *this, TissueOptions{
                 .folder = std::string{folder},
                 .home = package + Vec2{8, -25},
                 .carry_layer = layer(very_near),
                 .face = {175, 113, 295, 233},
                 .hang = 5,
                 .lift = 10,
                 .rise = 13,
                 .rise_easing = Easing::in_elastic,
                 .taken_while_rising = false,
                 .fall_depth = 50,
                 .fall_speed = 0.9f,
                 .grabbed = [this] { take_out_pacifier(); },
                 .wiped = [this] { wipe_mouth(); },
                 .left_face = [this](auto) { baby().set_sequence("care_mg", {.loop = true}); },
                 .released = [this] { rest_baby(); },
                 .renewed = [this] { give_back_toy(); },
             });
}

void CareGame::wipe_mouth() {
  if (!baby().mouth_stain) return;
  progress_bar().distance_points(1, 1);
  // From 1 down to 0 takes about a hundred calls. The progress bar, not this value, decides when
  // the wipe is finished.
  milk_stain_alpha_ = std::max(0.0f, milk_stain_alpha_ - 0.01f);
  baby().set_milk_stain_alpha(milk_stain_alpha_);
}

void CareGame::finish_wipe() {
  // The progress bar's callback comes here whatever the slot, so without a stain there is nothing
  // to finish.
  const auto stain = std::exchange(baby().mouth_stain, {});
  if (!stain) return;
  baby().remove_skin(*stain);
  game().sounds.play_sound("all_success");
  hint.wipe_cured = true;
}

// The diaper

void CareGame::add_diaper_spot() {
  baby().full_diaper = true;
  baby().load();
  diaper_ = front().add_touch_area({20, 20}, {240, 260});
  diaper_->on_tap([this] { open_close_up(scene_names::diaper_closeup, 200ms); });
}

void CareGame::change_diaper() {
  diaper_.destroy();
  baby().remove_skin("poop");
  baby().full_diaper = false;
  baby().diaper = diaper_skin(engine().random().between(1, diaper_count));
  baby().load();
  cure(hint.diaper_cured);
}

// The hints

// The wipe comes last, since it counts for nothing before the drink.
Node* CareGame::tool_to_hint() {
  if (!hint.pacifier_cured) return pacifier_.get();
  if (!hint.toy_cured) return homes_[engine().random().pick(room_toys)].toy.get();
  // With pacifier and toy cured but the diaper not yet, no tool is hinted; the milk has its turn
  // after the change.
  if (!hint.drink_cured) return hint.diaper_cured ? milk_.get() : nullptr;
  if (!hint.wipe_cured) return handkerchief_.get();
  return nullptr;
}

void CareGame::hint_tool() {
  if (Node* tool = tool_to_hint()) bounce(*tool, curves::wobble());
}

}  // namespace nidrello::care
