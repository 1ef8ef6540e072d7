/*
 * Gives the puzzles their shared backdrops, drag handling, stars and ending. A game calls
 * drag_piece() for its pieces and finish() once it is won; finish() records the win and brings the
 * tick, which leads to on_close() and back to the chooser. `solved_` carries the result between
 * these two steps.
 */
#include "scenes/puzzles/puzzle_game.hpp"

#include <fmt/format.h>

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/motions.hpp"
#include "scenes/minigame_frame/win.hpp"
#include "scenes/puzzles/stars.hpp"

namespace nidrello::puzzles {

void PuzzleGame::add_background(std::string_view name) {
  back().add_image(file(name), {game().screen.width(), design_size.y}, centre);
}

void PuzzleGame::add_random_background() {
  add_background(fmt::format("bg_{}.png", engine().random().between(1, 3)));
}

Image& PuzzleGame::add_frame_picture(const std::string& picture) {
  // Placed by its bottom centre, so that it stands on the lower edge of the screen whatever the
  // screen's height.
  Image& over = back().add_image(picture, design_size, {centre.x, game().screen.bottom});
  over.anchor = reference::bottom_centre;
  return over;
}

Image& PuzzleGame::add_multiplied(Group& layer, std::string_view name, Vec2 size, Vec2 position) {
  Image& image = layer.add_image(file(name), size, position);
  image.blend = Blend::multiply;
  return image;
}

// `snap`, `dropped` and `missed` must be set, as they are called untested; `lifted` and `snapped`
// may be empty. The callbacks copy the rules but keep a reference to the piece.
void PuzzleGame::drag_piece(Node& piece, const DropRules& rules) {
  const auto grabbed = [this, &piece, rules] {
    piece.to_front();
    // One flag serves all pieces, so each grab clears it. A piece released without a move
    // therefore counts as missed.
    in_pos_ = false;
    if (rules.lifted) rules.lifted();
  };
  const auto moved = [this, &piece, rules] {
    const auto target = rules.snap(piece.position());
    if (target) piece.move_to(*target);
    // `in_pos_` still holds the answer of the move before, so a piece that is moved about within
    // its box reports `snapped` once. It must be updated after this test.
    if (target && !in_pos_ && rules.snapped) rules.snapped();
    in_pos_ = target.has_value();
  };
  const auto released = [this, rules] { in_pos_ ? rules.dropped() : rules.missed(); };
  make_draggable(piece, *this, {.grabbed = grabbed, .moved = moved, .released = released});
}

void PuzzleGame::wiggle(Node& piece, Callback done) {
  cancel("bounce_front");
  Sequence steps = sequence("bounce_front");
  // Ten steps of 75 ms, 750 ms in all; the last brings the piece upright again before `done` runs.
  for (const float angle : {4, -4, 4, -4, 4, -4, 4, -4, 4, 0}) {
    steps.tween(piece, 75ms, {.rotation = angle});
  }
  steps.then(std::move(done));
}

void PuzzleGame::burst_stars(Vec2 point) {
  // Created at the first burst and moved for later ones, so the emission time is fixed by then.
  if (!stars_) {
    stars_ = add_puzzle_stars(game(), front(), puzzle_ == Puzzle::sudoku ? 500ms : 1000ms);
  }
  stars_->move_to(point);
  stars_->start();
}

void PuzzleGame::finish() {
  // A last move that ends during the cross-fade is too late: the chooser was told "unsolved".
  if (leave_for_good) return;
  solved_ = true;
  game().puzzle_minigame_finished[index_of(puzzle_)] = true;
  slide_in_tick(
      game(), ui(), [this] { on_close(); }, false, 500ms);
}

void PuzzleGame::on_close() {
  // The parameter tells the chooser which quarter to uncover; a puzzle left unsolved sends none.
  leave_to(scene_names::puzzle_chooser, 200ms,
           solved_ ? SceneParams{UnlockGame{puzzle_}} : SceneParams{});
}

void PuzzleGame::on_back_button_pressed() {
  note(fmt::format("onBackButtonPressed {}", scene_name(puzzle_)));
  press_close_button();
}

void PuzzleGame::log_destroy() const {
  note(fmt::format("destroy {}", scene_name(puzzle_)));
}

void nudge(Node& piece) {
  bounce(piece, {.times = std::vector<Duration>(5, 200ms), .scales = {1, 0.9f, 1, 0.95f, 1}});
}

Image& add_thing(Group& parent, int number, Vec2 position) {
  // Always from the sudoku folder, whichever puzzle asks.
  const std::string picture = picture_file(Puzzle::sudoku, fmt::format("{}.png", number));
  return parent.add_image(picture, {65, 65}, position);
}

}  // namespace nidrello::puzzles
