#pragma once

#include <array>

#include "engine/basics/random.hpp"

namespace nidrello::puzzles {

struct MissingPieceDraw {
  /// The three wrong pieces come before it.
  static constexpr int right_piece = 3;

  int puzzle_id;             ///< The picture, 1 to 10.
  std::array<int, 4> slots;  ///< For each piece, from 0. The right one never lies in the last.
};

MissingPieceDraw draw_missing_piece(Random& random);

}  // namespace nidrello::puzzles
