/*
 * Shows the sheet as a stack of pictures, one for each state of folding, of which one is visible.
 * A swipe that `swipe_folds` accepts fades to the next picture and turns the arrow round; after
 * the last fold the paper stops taking touches and reports through `folded_`.
 */
#include "scenes/playroom/paper.hpp"

#include "scenes/playroom/pictures.hpp"

namespace nidrello::playroom {
namespace {

constexpr Vec2 sheet_size{285, 300};
constexpr float hand_reach = 35;

}  // namespace

Paper::Paper(Game& game, const Animal& animal, Vec2 position, Callback folded)
    : DisplayObject(game), folded_(std::move(folded)) {
  move_to(position);
  // One picture more than there are folds, since the flat sheet counts too: the cat's 4 folds need
  // 5.
  for (int stage = 1; stage <= animal.folds + 1; ++stage) {
    const std::string name = animal.picture(std::to_string(stage));
    Group& pictures = add_group();
    pictures.alpha = stage == 1 ? 1 : 0;
    stages_.push_back({pictures, add_picture(pictures, name + "_tint", sheet_size)});
    add_shading(pictures, name + "_multiply", sheet_size);
  }
  arrow_ = add_picture(*this, "arrow", {35, 165});
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void Paper::tint(int color) {
  // Hidden stages are coloured as well, so that the next fold appears in the same colour.
  for (const Stage& stage : stages_) stage.tint.fill = color_of(color);
}

void Paper::touch(const Touch& touch) {
  if (touch.began()) return take_focus();
  if (!touch.lifted() || !has_focus()) return;
  release_focus();
  // Even folds go up and odd ones down, in step with the arrow. Subtracting `y` gives heights from
  // the paper's centre.
  if (swipe_folds(folds_ % 2 == 0, touch.start.y - y, touch.position.y - y)) next_step();
}

void Paper::next_step() {
  game().sounds.play_sound("playroom_paper_fold");
  tween(stages_[folds_].pictures, 100ms, {.alpha = 0});
  ++folds_;
  tween(stages_[folds_].pictures, 100ms, {.alpha = 1});
  arrow_->rotation = 180 - arrow_->rotation;
  game().log("Minigame_playroom_closeup", "time for next step");
  // For the cat's 5 pictures, the fourth fold makes this 5 < 5 and the folding ends. Touches go
  // off before the callback, as another fold would index past the last stage.
  if (folds_ + 1 < stages_.size()) return;

  arrow_->visible = false;
  take_touches(false);
  folded_();
}

void Paper::hint() {
  if (!hand) return;
  cancel("hint");
  hand->visible = true;
  sequence("hint")
      .tween(*hand, 500ms, {.y = hand_reach, .easing = Easing::in_sine})
      .tween(*hand, 500ms, {.y = -hand_reach, .easing = Easing::in_sine})
      .repeat();
}

void Paper::stop_hint() {
  // Stopped before the hand is moved, or the running wave would move it again. The hand goes back
  // to the height where each round ends, ready for the next hint.
  cancel("hint");
  if (!hand) return;
  hand->visible = false;
  hand->y = -hand_reach;
}

}  // namespace nidrello::playroom
