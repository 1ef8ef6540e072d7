/*
 * Makes the sudoku puzzles from stored Latin squares, varied by shuffled rows and random pictures,
 * and checks the child's answers. The constructor draws the grid, then the blanks, then the
 * candidates, each step using the one before. Apart from that, generate_level() makes up new
 * squares by trial and logs them.
 */
#include "scenes/puzzles/rules/sudoku.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "scenes/puzzles/rules/pick_distinct.hpp"

namespace nidrello::puzzles {
namespace {

// The sizes index `latin_squares`, which has one group for each size from `smallest` to `largest`.
constexpr int smallest = 4;
constexpr int largest = 5;
constexpr int picture_count = 20;
constexpr int decoy_picture_count = 10;

using LatinSquare = std::array<std::string_view, largest>;

/// By size. A digit stands for a picture.
constexpr LatinSquare latin_squares[][5] = {
    {
        {"1234", "2143", "3412", "4321"},
        {"4213", "2341", "3124", "1432"},
        {"3241", "4312", "1423", "2134"},
        {"3241", "4132", "1423", "2314"},
        {"3421", "1342", "2134", "4213"},
    },
    {
        {"12345", "51234", "45123", "34512", "23451"},
        {"51423", "25341", "43152", "14235", "32514"},
        {"34521", "21453", "53214", "15342", "42135"},
        {"52413", "34251", "41532", "23145", "15324"},
        {"34152", "42315", "23541", "15234", "51423"},
    },
};

// Takes a size of 4 or 5. Changing the order of the rows keeps every column free of repeats, and
// so does giving each digit its own picture. With pictures 7, 12, 3, 18 the row "2143" becomes 12,
// 7, 18, 3.
std::vector<int> draw_grid(Random& random, int size) {
  const LatinSquare& square = random.pick(latin_squares[size - smallest]);
  // Picking `size` of `size` numbers yields all rows in a random order. It also keeps clear of the
  // empty fifth row that a square of four has in the array.
  const auto rows = pick_distinct(random, size, size);
  const auto pictures = pick_distinct(random, size, picture_count);
  std::vector<int> grid;
  for (const int row : rows) {
    for (const char symbol : square[row - 1]) grid.push_back(pictures[symbol - '1']);
  }
  return grid;
}

/// Three or four cells, of which at most two show the same picture.
std::vector<int> draw_blanks(Random& random, const std::vector<int>& grid) {
  const auto picture = [&](int cell) { return grid[cell]; };
  for (;;) {
    auto cells = pick_distinct(random, random.between(3, 4), static_cast<int>(grid.size()));
    // The numbers drawn start at 1, the cells at 0.
    for (int& cell : cells) --cell;
    const auto too_often = [&](int cell) {
      // Counts the blanks that show the same picture as this one, itself included. Three alike
      // make the whole draw start over.
      return std::ranges::count(cells, picture(cell), picture) > 2;
    };
    if (std::ranges::none_of(cells, too_often)) return cells;
  }
}

using Row = std::vector<int>;

/// A Latin rectangle can always take another row, so starting over at a dead end gets there.
Row generate_row(Random& random, int size, const std::vector<Row>& above, const LogLine& log) {
  Row row;
  const auto in_row = [&](int symbol) { return std::ranges::count(row, symbol) > 0; };
  // Looks at the column that the next symbol would go into. The row must still be short of `size`
  // here, or the index would run past the rows above.
  const auto in_column = [&](int symbol) {
    return std::ranges::any_of(above,
                               [&](const Row& other) { return other[row.size()] == symbol; });
  };
  const auto dead_end = [&] {
    for (int symbol = 1; symbol <= size; ++symbol) {
      if (!in_row(symbol) && !in_column(symbol)) return false;
    }
    return true;
  };

  while (std::ssize(row) < size) {
    // Under 1234 and 2341, a row begun with 3, 1, 2 has only 4 left, which the last column already
    // holds. No draw could ever complete it, so the row starts again from empty.
    if (dead_end()) row.clear();
    const int symbol = random.between(1, size);
    if (in_row(symbol)) {
      log("row already contains r");
    } else if (in_column(symbol)) {
      log("column already contains r");
    } else {
      row.push_back(symbol);
    }
  }
  return row;
}

}  // namespace

// Alternates between the two sizes; only the first is left to chance.
int next_dimension(Random& random, std::optional<int> last) {
  if (!last) return random.between(smallest, largest);
  return *last == smallest ? largest : smallest;
}

// The blanks are drawn from `pictures_`, so that member has to stay declared before
// `missing_pieces_`.
Sudoku::Sudoku(Random& random, int dimension)
    : dimension_(dimension),
      pictures_(draw_grid(random, dimension)),
      missing_pieces_(draw_blanks(random, pictures_)) {
  for (std::size_t i = 0; i < candidates_.size(); ++i) {
    // The spare candidate comes from the first ten pictures only, and may by chance equal one that
    // is needed.
    candidates_[i] = i < missing_pieces_.size() ? pictures_[missing_pieces_[i]]
                                                : random.between(1, decoy_picture_count);
  }
}

bool Sudoku::fill(int cell, int picture) {
  // The picture is compared first, so a wrong one leaves the blank in place. A cell that is
  // already filled erases nothing and gives false.
  return pictures_[cell] == picture && std::erase(missing_pieces_, cell) > 0;
}

void generate_level(Random& random, int size, const LogLine& log) {
  if (size > largest) throw std::invalid_argument("generate_level: the square is too large");
  std::vector<Row> rows;
  while (std::ssize(rows) < size) rows.push_back(generate_row(random, size, rows, log));

  // Pads a smaller square to the five rows of a `LatinSquare`; the added rows are logged as "{}".
  rows.resize(largest);
  for (const Row& row : rows) {
    std::string line = "{";
    for (const int symbol : row) line += std::to_string(symbol) + ",";
    log(line + "}");
  }
}

}  // namespace nidrello::puzzles
