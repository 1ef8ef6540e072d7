#pragma once

#include "scenes/puzzles/puzzle_game.hpp"
#include "scenes/puzzles/rules/blocks.hpp"

namespace nidrello::puzzles {

/// Which of three pieces completes the square?
class BlockPuzzleGame : public PuzzleGame {
 public:
  explicit BlockPuzzleGame(Game& game);

  /// Another intro, for pieces that are already there.
  void bounce_pieces();

 private:
  Group& add_grid(const BlockGrid& grid, std::string_view cell_picture, Vec2 position);
  void show_pieces();
  void make_draggable(Group& piece, bool completes_shape);
  void go_home(Group& piece, Vec2 home);
  void complete_square(Group& piece);

  Handle<Group> shape_;
  std::array<Handle<Group>, 3> pieces_;
};

}  // namespace nidrello::puzzles
