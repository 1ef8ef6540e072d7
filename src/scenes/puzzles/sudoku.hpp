#pragma once

#include "scenes/puzzles/puzzle_game.hpp"
#include "scenes/puzzles/rules/sudoku.hpp"

namespace nidrello::puzzles {

/// Every picture stands once in each row and each column; the child fills the blanks.
class SudokuGame : public PuzzleGame {
 public:
  explicit SudokuGame(Game& game);

  /// Logs a new Latin square, and changes nothing.
  void generate_level(int size);

 private:
  struct Candidate : LoosePiece {
    int item;  ///< Its picture's number.
    bool fixed = false;
  };

  void on_destroy() override { log_destroy(); }

  void add_grid();
  void add_candidates();
  void make_draggable(Candidate& candidate);
  std::optional<int> blank_near(Vec2 position) const;
  void settle(Candidate& candidate);
  void judge(Candidate& candidate, int cell);
  void go_home(Candidate& candidate);
  void let_candidates_be_taken(bool on);

  Sudoku sudoku_;
  std::vector<std::reference_wrapper<Image>> tiles_;  ///< A cell's square, blank or not.
  std::vector<Candidate> candidates_;
};

}  // namespace nidrello::puzzles
