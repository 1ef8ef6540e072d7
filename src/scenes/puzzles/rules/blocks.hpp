#pragma once

#include <array>
#include <string_view>

#include "engine/basics/random.hpp"

namespace nidrello::puzzles {

/// Four rows of four cells, written top row first with a blank between rows: "X" is a block.
struct BlockGrid {
  static constexpr int side = 4;

  std::string_view cells;

  /// Both count from 0.
  constexpr bool has_block(int row, int column) const {
    return cells[row * (side + 1) + column] == 'X';
  }
};

struct ShapeSet {
  BlockGrid shape;
  std::array<BlockGrid, 3> pieces;  ///< The one that completes the shape, then two near misses.
};

struct BlockDraw {
  int color;  ///< 1 to 4.
  ShapeSet set;
  std::array<int, 3> places;  ///< For each piece, its holder below the board, from 0 at the left.
};

BlockDraw draw_blocks(Random& random);

}  // namespace nidrello::puzzles
