#pragma once

#include <string>
#include <string_view>

namespace nidrello::puzzles {

enum class Puzzle { block_puzzle = 1, missing_piece, sudoku, mark_objects };

inline constexpr Puzzle all_puzzles[] = {Puzzle::block_puzzle, Puzzle::missing_piece,
                                         Puzzle::sudoku, Puzzle::mark_objects};

/// Scene parameter: the chooser is to uncover the quarter of this puzzle, which was just solved.
struct UnlockGame {
  Puzzle puzzle;
};

/// Its place in lists of all four.
constexpr std::size_t index_of(Puzzle puzzle) {
  return static_cast<std::size_t>(puzzle) - 1;
}

std::string_view scene_name(Puzzle puzzle);

/// What its lines in the debug log begin with; two of the four differ from the scene's name.
std::string_view log_tag(Puzzle puzzle);

/// The path of a picture in the puzzle's folder.
std::string picture_file(Puzzle puzzle, std::string_view name);

}  // namespace nidrello::puzzles
