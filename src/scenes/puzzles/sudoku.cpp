/*
 * Plays a sudoku with pictures: the grid goes in first, its blanks opening one after another, then
 * the loose pictures that may fill them. A drag ends in settle when it meets a blank and in
 * go_home when it misses. settle leads to judge, which asks the rules and either fixes the picture
 * or sends it home. From a drop until its outcome is settled, no candidate takes touches.
 */
#include "scenes/puzzles/sudoku.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "core/game.hpp"
#include "core/ui_effects.hpp"

namespace nidrello::puzzles {
namespace {

struct GridLayout {
  float scale;
  float step;
  Vec2 first_cell;
};

constexpr GridLayout four_by_four{0.85f, 75, {145, 50}};
constexpr GridLayout five_by_five{0.75f, 65, {115, 30}};

const GridLayout& layout_of(const Sudoku& sudoku) {
  return sudoku.dimension() == 4 ? four_by_four : five_by_five;
}

// Cells count along the rows from 0. In the 4 x 4 layout cell 6 is column 2 of row 1, so its
// centre lies at 145 + 2 * 75 = 295 by 50 + 75 = 125.
Vec2 cell_centre(const Sudoku& sudoku, int cell) {
  const GridLayout& layout = layout_of(sudoku);
  const Vec2 place{cell % sudoku.dimension(), cell / sudoku.dimension()};
  return layout.first_cell + place * layout.step;
}

// Stores the size on the game, so that the next sudoku's choice can take it into account.
int choose_dimension(Game& game) {
  game.last_dimension = next_dimension(game.engine.random(), game.last_dimension);
  return *game.last_dimension;
}

void call_attention(Node& candidate) {
  bounce(candidate,
         {.times = {70ms, 70ms, 50ms, 50ms, 50ms}, .scales = {1.05f, 0.9f, 1.05f, 0.95f, 1}});
}

}  // namespace

SudokuGame::SudokuGame(Game& game)
    : PuzzleGame(game, Puzzle::sudoku), sudoku_(engine().random(), choose_dimension(game)) {
  add_random_background();
  add_frame_picture();
  add_grid();
  add_candidates();
}

void SudokuGame::generate_level(int size) {
  // Needs the namespace in front, as the member's own name hides the free function.
  puzzles::generate_level(engine().random(), size, [this](std::string_view line) { note(line); });
}

void SudokuGame::add_grid() {
  const float scale = layout_of(sudoku_).scale;
  const std::string square = file(fmt::format("square_{}.png", engine().random().between(1, 3)));
  const auto& blanks = sudoku_.missing_pieces();

  for (int cell = 0; cell < std::ssize(sudoku_.pictures()); ++cell) {
    const Vec2 position = cell_centre(sudoku_, cell);
    Image& tile = middle().add_image(square, {85, 85}, position);
    // One entry a cell, in the order of the cells: settle looks a square up by its cell number.
    tiles_.push_back(tile);
    const auto blank = std::ranges::find(blanks, cell);
    if (blank == blanks.end()) {
      tile.set_scale(scale);
      add_thing(front(), sudoku_.pictures()[cell], position).set_scale(scale);
    } else {
      tile.set_scale(vanished);
      // The place in the list of blanks sets the turn: the first opens after one intro_step, the
      // third after three.
      sequence()
          .wait((blank - blanks.begin() + 1) * intro_step)
          .tween(tile, 300ms, {.scale = scale, .easing = Easing::out_expo});
    }
  }
}

void SudokuGame::add_candidates() {
  Vec2 home{40, 70};
  for (const int item : sudoku_.candidates()) {
    Image& shadow = add_multiplied(middle(), "shadow.png", {65, 65}, home + Vec2{0, 20});
    candidates_.push_back({{add_thing(front(), item, home), shadow, home}, item});
    home.y += 60;
  }

  // The hops follow the blanks: with three blanks, the first candidate hops after four steps and
  // the second after five.
  Duration delay = sudoku_.missing_pieces().size() * intro_step;
  // A loop of its own, because the callbacks keep references into candidates_, which would dangle
  // if the vector still grew.
  for (Candidate& candidate : candidates_) {
    make_draggable(candidate);
    delay += intro_step;
    after(delay, [&candidate] {
      if (candidate.shadow.visible) call_attention(candidate.picture);  // Still at home.
    });
  }
}

// Hiding the shadow also records that the picture has left home, which the delayed hop checks.
void SudokuGame::make_draggable(Candidate& candidate) {
  drag_piece(candidate.picture, {.lifted = [&candidate] { candidate.shadow.visible = false; },
                                 .snap = [this](Vec2 position) -> std::optional<Vec2> {
                                   if (const auto cell = blank_near(position))
                                     return cell_centre(sudoku_, *cell);
                                   return std::nullopt;
                                 },
                                 .dropped = [this, &candidate] { settle(candidate); },
                                 .missed = [this, &candidate] { go_home(candidate); }});
}

std::optional<int> SudokuGame::blank_near(Vec2 position) const {
  for (const int cell : sudoku_.missing_pieces()) {
    if (in_box(position, cell_centre(sudoku_, cell))) return cell;
  }
  return std::nullopt;
}

void SudokuGame::settle(Candidate& candidate) {
  // The blank is looked up afresh, and value() throws if the picture lies in none, so this may
  // only follow a successful snap.
  const int cell = blank_near(candidate.picture.position()).value();
  let_candidates_be_taken(false);
  // A hop that is still running would work against the scale tween below.
  stop_bounce(candidate.picture);
  // To the blank's size of the moment, which is smaller while it still opens.
  const float scale = tiles_.at(static_cast<std::size_t>(cell)).get().x_scale;
  sequence("set_in")
      .tween(candidate.picture, 300ms, {.scale = scale, .easing = Easing::in_sine})
      .then([this, &candidate, cell] { judge(candidate, cell); });
}

void SudokuGame::judge(Candidate& candidate, int cell) {
  if (!sudoku_.fill(cell, candidate.item)) {
    play("missing_piece_wrong");
    // Touches stay off through the wiggle, until go_home gives them back.
    wiggle(candidate.picture, [this, &candidate] { go_home(candidate); });
    return;
  }

  play("all_success");
  play("missing_piece_right");
  // Must come before touches are given back, since only this flag keeps the picture in its place.
  candidate.fixed = true;
  // Dropped while its blank was still opening, it opens the rest of the way with it.
  if (const float scale = layout_of(sudoku_).scale; candidate.picture.x_scale < scale) {
    tween(candidate.picture, 300ms, {.scale = scale, .easing = Easing::out_expo});
  }
  burst_stars(cell_centre(sudoku_, cell));
  let_candidates_be_taken(!sudoku_.solved());
  if (sudoku_.solved()) finish();
}

void SudokuGame::go_home(Candidate& candidate) {
  // After a miss touches are still on, while after a wrong answer they are off already.
  let_candidates_be_taken(false);
  sequence("home")
      .tween(candidate.picture, 100ms,
             {.position = candidate.home, .scale = 1, .easing = Easing::in_sine})
      .then([this, &candidate] {
        // Shown only on arrival, so a hop that falls due during the flight is left out.
        candidate.shadow.visible = true;
        let_candidates_be_taken(true);
      });
}

void SudokuGame::let_candidates_be_taken(bool on) {
  for (const Candidate& candidate : candidates_) {
    candidate.picture.take_touches(on && !candidate.fixed);
  }
}

}  // namespace nidrello::puzzles
