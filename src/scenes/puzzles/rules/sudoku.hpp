#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/basics/random.hpp"

namespace nidrello::puzzles {

/// 4 or 5, and never the same twice in a row.
int next_dimension(Random& random, std::optional<int> last);

/// A Latin square of pictures with a few blanks. Cells count from 0, row by row; pictures from 1.
class Sudoku {
 public:
  Sudoku(Random& random, int dimension);

  int dimension() const { return dimension_; }

  /// What belongs in each cell, blank or not.
  const std::vector<int>& pictures() const { return pictures_; }

  /// The cells that are still blank, in the order drawn.
  const std::vector<int>& missing_pieces() const { return missing_pieces_; }

  /// A picture for each blank; with three blanks the fourth is any picture.
  const std::array<int, 4>& candidates() const { return candidates_; }

  /// False, and nothing changes, unless the cell is blank and the picture belongs there.
  bool fill(int cell, int picture);

  bool solved() const { return missing_pieces_.empty(); }

 private:
  int dimension_;
  std::vector<int> pictures_;
  std::vector<int> missing_pieces_;
  std::array<int, 4> candidates_{};
};

using LogLine = std::function<void(std::string_view)>;

/// A developer's aid: makes up a Latin square of at most five rows, and logs it for the table of
/// stored squares.
void generate_level(Random& random, int size, const LogLine& log);

}  // namespace nidrello::puzzles
