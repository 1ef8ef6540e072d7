/*
 * Shows a square with a gap and three pieces below it, one of which fits. Pieces and square are
 * grids built by the same method from the same cells, so a piece fits when its origin meets the
 * square's. The first piece drawn is the right one, and only that one can snap to the board; the
 * others glide back to their holders. Completing the square ends the touches, plays the shine and
 * finishes the puzzle.
 */
#include "scenes/puzzles/block_puzzle.hpp"

#include <fmt/format.h>

namespace nidrello::puzzles {
namespace {

constexpr float cell_size = 30;

// A grid's position lies half a cell above and left of its top left corner.
constexpr Vec2 board{165, 0};
constexpr Vec2 holders[] = {{15, 150}, {165, 150}, {315, 150}};
// Cells are centred at 30, 60, 90 and 120 within their group, which puts the middle at 75.
constexpr Vec2 grid_centre{75, 75};

constexpr BlockGrid full_grid{"XXXX XXXX XXXX XXXX"};

}  // namespace

BlockPuzzleGame::BlockPuzzleGame(Game& game) : PuzzleGame(game, Puzzle::block_puzzle) {
  add_background("bg.png");
  Image& over = add_frame_picture();
  over.y = -30;
  over.y_scale = -1;
  add_multiplied(back(), "bg_shadow.png", design_size, centre - Vec2{0, 20});

  add_grid(full_grid, "square_bg.png", board);
  for (const Vec2 holder : holders) add_grid(full_grid, "square_bg.png", holder);
  show_pieces();
}

Group& BlockPuzzleGame::add_grid(const BlockGrid& grid, std::string_view cell_picture,
                                 Vec2 position) {
  Group& group = middle().add_group(position);
  for (int row = 0; row < BlockGrid::side; ++row) {
    for (int column = 0; column < BlockGrid::side; ++column) {
      if (!grid.has_block(row, column)) continue;
      // Pictures are placed by their centre: the first cell, at 30, covers 15 to 45.
      group.add_image(file(cell_picture), Vec2{cell_size}, Vec2{column + 1, row + 1} * cell_size);
    }
  }
  return group;
}

void BlockPuzzleGame::show_pieces() {
  const BlockDraw draw = draw_blocks(engine().random());
  const std::string block = fmt::format("square_{}.png", draw.color);
  shape_ = add_grid(draw.set.shape, block, board);

  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    // Index 0 is the piece that fits, and `places` decides which holder it gets, so the holder
    // gives nothing away.
    Group& piece = add_grid(draw.set.pieces[i], block, holders[draw.places[i]]);
    pieces_[i] = piece;
    make_draggable(piece, i == 0);
    piece.alpha = 0;
    piece.set_scale(vanished);
    // The pieces grow in one after another: the first waits one step, the third three.
    sequence("show")
        .wait((i + 1) * intro_step)
        .tween(piece, 400ms, {.scale = 1, .alpha = 1, .easing = Easing::in_expo})
        .then([this] { play("all_on_shelf"); });
  }
}

void BlockPuzzleGame::bounce_pieces() {
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    after((i + 1) * intro_step, [this, i] { nudge(*pieces_[i]); });
  }
}

// Must be called while the piece is in its holder, as its position at that moment is kept as the
// way home.
void BlockPuzzleGame::make_draggable(Group& piece, bool completes_shape) {
  drag_piece(piece, {.snap = [completes_shape](Vec2 position) -> std::optional<Vec2> {
                       // A wrong piece gets no place to snap to even right over the board, so it
                       // counts as missed.
                       if (completes_shape && in_box(position, board)) return board;
                       return std::nullopt;
                     },
                     .snapped = [this] { play("all_on_shelf"); },
                     .dropped = [this, &piece] { complete_square(piece); },
                     .missed = [this, &piece, home = piece.position()] { go_home(piece, home); }});
}

void BlockPuzzleGame::go_home(Group& piece, Vec2 home) {
  piece.take_touches(false);
  sequence("return")
      .tween(piece, 400ms, {.position = home, .easing = Easing::in_sine})
      .then([this, &piece] {
        piece.take_touches(!solved());  // The right piece may have got there meanwhile.
        play("all_on_shelf");
      });
}

void BlockPuzzleGame::complete_square(Group& piece) {
  play("missing_piece_right");
  play("all_success");
  // Every piece is locked, the wrong ones included, so nothing can be dragged during the finale.
  for (const auto& each : pieces_) each->take_touches(false);

  Group& square = *shape_;
  square.set_mask(file("shine_mak.png")).position = grid_centre;
  // Once inside the square, at its origin, the piece fills the gap exactly and lies under the same
  // mask as the rest.
  square.insert(piece);
  piece.move_to({0, 0});

  constexpr Vec2 above{50, 0}, below{110, 164};
  Image& shine = square.add_image(file("shine.png"), {135, 105}, above);
  shine.blend = Blend::add;
  shine.alpha = 0.6f;
  // The shine sweeps across twice, the second time a little faster, and jumps back to the top in
  // between. It removes itself at the end.
  sequence("go_down")
      .tween(shine, 300ms, {.position = below})
      .then([&shine, above] { shine.move_to(above); })
      .tween(shine, 250ms, {.position = below})
      .then([&shine] { shine.destroy(); });

  burst_stars(board + Vec2{100, 100});
  finish();
}

}  // namespace nidrello::puzzles
