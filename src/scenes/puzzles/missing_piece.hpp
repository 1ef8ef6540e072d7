#pragma once

#include "scenes/puzzles/puzzle_game.hpp"

namespace nidrello::puzzles {

/// Which of four pieces belongs in the picture's hole?
class MissingPieceGame : public PuzzleGame {
 public:
  explicit MissingPieceGame(Game& game);

 private:
  void add_backdrop();
  void make_draggable(const LoosePiece& piece, bool right);
  void go_home(const LoosePiece& piece);
  void reject(const LoosePiece& piece);
  void close_picture(const LoosePiece& piece);
  void let_pieces_be_taken(bool on);

  Handle<Image> whole_;
  std::vector<LoosePiece> pieces_;
};

}  // namespace nidrello::puzzles
