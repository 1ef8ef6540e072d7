/*
 * Picks a picture and swaps its right piece with a wrong one: drawing 1 gives slots 0, 3, 2, 1.
 */
#include "scenes/puzzles/rules/missing_piece.hpp"

namespace nidrello::puzzles {

MissingPieceDraw draw_missing_piece(Random& random) {
  MissingPieceDraw draw{.puzzle_id = random.between(1, 10), .slots = {0, 1, 2, 3}};
  std::swap(draw.slots[MissingPieceDraw::right_piece], draw.slots[random.between(0, 2)]);
  return draw;
}

}  // namespace nidrello::puzzles
