/*
 * Looks up the scene, folder and log tag of a puzzle in one table.
 */
#include "scenes/puzzles/puzzle.hpp"

#include <fmt/format.h>

#include "core/scene_names.hpp"

namespace nidrello::puzzles {
namespace {

struct Names {
  std::string_view scene;
  std::string_view folder;
  std::string_view log_tag;
};

// In the order of the enum, whose values start at 1: `Puzzle::sudoku` is 3, so index_of() gives 2
// and the third row. A new puzzle needs its row at the matching place.
constexpr Names names[] = {
    {scene_names::block_puzzle, "full_square", "minigame_block_puzzle("},
    {scene_names::missing_piece, "missing_piece", "minigame missing piece"},
    {scene_names::sudoku, "sudoku", scene_names::sudoku},
    {scene_names::memory_pairs, "mark_all", scene_names::memory_pairs},
};

}  // namespace

std::string_view scene_name(Puzzle puzzle) {
  return names[index_of(puzzle)].scene;
}

std::string_view log_tag(Puzzle puzzle) {
  return names[index_of(puzzle)].log_tag;
}

std::string picture_file(Puzzle puzzle, std::string_view name) {
  return fmt::format("images/mg_activities/{}/{}", names[index_of(puzzle)].folder, name);
}

}  // namespace nidrello::puzzles
