/*
 * Sets the breakfast table and holds what its tools share: the hint flags, the milk stain and the
 * sandwich on the plate. Tools report their progress through those flags, and steps of the bar
 * mostly go through cure(). A Recipe arriving in on_show() becomes a Sandwich, which calls back
 * when it is eaten. At hint time the table picks one tool that is still due and lets it wobble,
 * while the baby fidgets.
 */
#include "scenes/feeding/feeding_game.hpp"

#include <algorithm>

#include "core/ui_effects.hpp"
#include "scenes/feeding/bowl.hpp"
#include "scenes/feeding/cereal_box.hpp"
#include "scenes/feeding/glass.hpp"
#include "scenes/feeding/handkerchiefs.hpp"
#include "scenes/feeding/milk_carton.hpp"
#include "scenes/feeding/sandwich.hpp"
#include "scenes/feeding/shelf_items.hpp"
#include "scenes/feeding/teapot.hpp"
#include "scenes/feeding/toaster.hpp"
#include "scenes/minigame_frame/layout.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 plate{206, 293};
constexpr const char* milk_stain = "dirt_mouth_white";

const BounceCurve tool_hint = curves::wobble({1.05f, 0.9f, 1.05f, 0.95f, 1});
const BounceCurve toaster_hint = curves::wobble({1.01f, 0.9f, 1.01f, 0.95f, 1});

/// The same swell, about a scale other than 1.
BounceCurve tool_hint_about(Vec2 scale) {
  BounceCurve curve{tool_hint.times};
  for (const float peak : tool_hint.scales) {
    // The swing of each peak around 1 is added to the resting scale. For the milk carton at (-0.8,
    // 0.8), a peak of 1.05 gives (-0.75, 0.85), and a peak of 1 gives the resting scale again,
    // still mirrored.
    curve.scales.push_back(scale.x + (peak - 1));
    curve.scales_y.push_back(scale.y + (peak - 1));
  }
  return curve;
}

}  // namespace

FeedingGame::FeedingGame(Game& game) : ActivityGame(game, "Minigame feeding", 100ms) {
  furnish();
  lay_table();
  add_baby(middle(), {240, 280}).set_sequence("idle_normal", {.loop = true});
  add_progress_bar(5, [this](int /*slot*/) { finish_wiping(); });
}

void FeedingGame::furnish() {
  build_layout(*this, "images/feeding/feeding.json", [this](std::string_view file) { note(file); });
  back().add_image(picture("shelf_1"), {165, 40}, {109, 135});
  back().add_image(picture("shelf_2"), {165, 40}, {315, 36});
  back().add<ShelfItems>(game());
  front().add_image(picture("table"), {240, 147}, {238, 270});
  front().add_image(picture("napkin"), {65, 40}, {297, 292});
}

void FeedingGame::lay_table() {
  glass_ = front().add<Glass>(*this, Vec2{157, 266});
  teapot_ = front().add<Teapot>(*this, Vec2{44, 206});
  bowl_ = front().add<Bowl>(*this, Vec2{240, 257});
  cereal_ = front().add<CerealBox>(*this, Vec2{78, 86});
  milk_ = front().add<MilkCarton>(*this, Vec2{140, 90});
  handkerchiefs_box_ = back().add<Handkerchiefs>(*this, Vec2{441, 279});
  back().add_image(picture("toaster_cable"), {26, 65}, {297, 188});
  toaster_ = back().add<Toaster>(*this, Vec2{340, 195});
  front().add_image(picture("sandwich/plate"), {65, 40}, plate);
}

void FeedingGame::let_baby_idle() const {
  baby().set_sequence("idle_normal", {.loop = true, .to_setup = true});
}

// The close-up and its sandwich

void FeedingGame::on_hide() {
  engine().particles().clean_up();
  // The flag keeps Teapot::steam() from starting its sound while the table is covered. Stopping
  // the teapot below silences one that is already playing.
  window_over = true;
  teapot_->stop();
}

void FeedingGame::on_show(const SceneParams& result) {
  window_over = false;
  // Without a Recipe in the parameters the plate stays as it was.
  if (const auto* recipe = result.get<Recipe>()) serve(*recipe);
}

Sandwich* FeedingGame::sandwich() const {
  return sandwich_.get();
}

// The sandwich and the spoon never beckon together: the later one takes over.
void FeedingGame::serve(Recipe recipe) {
  // A new recipe replaces a sandwich that was not eaten.
  sandwich_.destroy();
  sandwich_ = front().add<Sandwich>(*this, plate, recipe, [this] { sandwich_eaten(); });
  if (Spoon* spoon = bowl_->spoon()) stop_bounce(*spoon);
  beckon(*sandwich_);
  // This flag only ends the toaster's wobble, so it is set directly. toast_cured is a step of the
  // bar and goes through cure().
  hint.toaster_cured = true;
  cure(hint.toast_cured);
}

void FeedingGame::sandwich_eaten() {
  cure(hint.sandwich_cured);
  toaster_->take_touches(true);
  // A spoon that is not full is in the baby's mouth just now and needs no hint.
  if (Spoon* spoon = bowl_->spoon(); spoon && spoon->full()) beckon(*spoon);
}

// The mouth

void FeedingGame::stain_mouth() {
  // A stain that is already there keeps its alpha, so another spoonful does not undo wiping in
  // progress.
  if (baby().mouth_stain) return;
  baby().add_skin(milk_stain);
  baby().mouth_stain = milk_stain;
  stain_alpha_ = 1;
  baby().set_milk_stain_alpha(stain_alpha_);
}

void FeedingGame::wipe_mouth() {
  if (!baby().mouth_stain) return;
  // Once wiping has been cured, a later stain vanishes as soon as it is faint: from 1 in steps of
  // 0.01, that takes about 80 moves. The first stain instead fades down to 0 and stays there until
  // the progress bar calls finish_wiping().
  if (hint.wipe_cured && stain_alpha_ < 0.2f) return clean_mouth();

  stain_alpha_ = std::max(0.0f, stain_alpha_ - 0.01f);
  baby().set_milk_stain_alpha(stain_alpha_);
  if (!hint.wipe_cured) progress_bar().distance_points(1, 1);
}

void FeedingGame::finish_wiping() {
  game().sounds.play_sound("all_success");
  clean_mouth();
  hint.wipe_cured = true;
}

void FeedingGame::clean_mouth() {
  baby().remove_skin(milk_stain);
  baby().mouth_stain.reset();
}

// Hints and the end

void FeedingGame::on_hint_time() {
  // Comes before the return below, so an untouched teapot boils at each hint time, even while
  // another tool is in use.
  if (!hint.teapot_clicked) teapot_->boil();
  if (bar_full_ || active_tool || bowl_->spoon() || sandwich_) return;

  hint_tool();
  // A tool that gives the baby something else to do meanwhile drops this callback.
  const std::string fidget = "random_n_" + std::to_string(engine().random().between(1, 8));
  baby().set_animation(fidget, false, [this] { let_baby_idle(); });
}

void FeedingGame::hint_tool() {
  // The order is the priority: the first tool that is due and not in hand wobbles, and the rest
  // wait for another hint time. With the cereal done and the milk not, the carton is chosen. The
  // handkerchiefs need a stain and the glass needs tea before they can be due.
  const struct {
    bool due;
    Node& tool;
    BounceCurve curve;
  } candidates[] = {
      {!hint.cereal_cured, *cereal_, tool_hint},
      {!hint.milk_cured, *milk_, tool_hint_about(MilkCarton::shelf_scale)},
      {!hint.wipe_cured && baby().mouth_stain, *handkerchiefs_box_, tool_hint},
      {!hint.teapot_cured, *teapot_, tool_hint},
      {!hint.tea_cured && glass_->full(), *glass_, tool_hint},
      {!hint.toaster_cured, *toaster_, toaster_hint},
  };
  for (const auto& [due, tool, curve] : candidates) {
    if (due && !tool.has_focus()) return bounce(tool, curve);
  }
}

void FeedingGame::on_bar_full() {
  // Ends the tool hints and the fidgeting in on_hint_time().
  bar_full_ = true;
  cheer();
}

}  // namespace nidrello::feeding
