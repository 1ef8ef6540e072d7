/*
 * Tests the rules behind the puzzles without any scene or screen, by drawing many random levels
 * and checking that each can be solved in the way intended. Most tests also collect the variants
 * they meet in a set, to show that all the expected ones come up and no others. The random source
 * starts from a fixed seed, so a failing draw comes again on the next run.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "scenes/puzzles/rules/blocks.hpp"
#include "scenes/puzzles/rules/missing_piece.hpp"
#include "scenes/puzzles/rules/pairs.hpp"
#include "scenes/puzzles/rules/pick_distinct.hpp"
#include "scenes/puzzles/rules/sudoku.hpp"

namespace nidrello::puzzles {
namespace {

// Enough draws for each shape, slot and number of blanks to turn up at least once.
constexpr int draws = 500;

// The size is checked first, as the indexing below relies on it. Each row and column must then
// hold all the symbols of the square, whatever numbers they are. The rows 1 2 and 2 1 pass, but 1
// 2 twice fails, as its first column holds just 1.
bool is_latin(const std::vector<int>& cells, int size) {
  if (std::ssize(cells) != size * size) return false;
  const std::set<int> symbols(cells.begin(), cells.end());
  for (int line = 0; line < size; ++line) {
    std::set<int> row, column;
    for (int i = 0; i < size; ++i) {
      row.insert(cells[line * size + i]);
      column.insert(cells[i * size + line]);
    }
    if (std::ssize(row) != size || row != symbols || column != symbols) return false;
  }
  return true;
}

/// The cells that are left empty or filled twice.
int misfits(const BlockGrid& shape, const BlockGrid& piece) {
  int count = 0;
  for (int cell = 0; cell < 16; ++cell) {
    // Equal answers mean that both or neither have a block there. Cell 6 is row 1, column 2.
    count += shape.has_block(cell / 4, cell % 4) == piece.has_block(cell / 4, cell % 4);
  }
  return count;
}

TEST(PickDistinct, RefusesToPickMoreThanThereAre) {
  Random random{1};
  EXPECT_THROW(pick_distinct(random, 5, 4), std::invalid_argument);
}

TEST(BlockRules, OnlyTheFirstPieceCompletesTheShapeAndItLiesAnywhere) {
  Random random{1};
  std::set<std::string_view> shapes;
  std::set<int> right_places;
  for (int i = 0; i < draws; ++i) {
    const auto [color, set, places] = draw_blocks(random);
    // The right piece is the first in the set, and places tells where each piece is shown.
    EXPECT_EQ(misfits(set.shape, set.pieces[0]), 0) << set.shape.cells;
    EXPECT_GT(misfits(set.shape, set.pieces[1]), 0) << set.shape.cells;
    EXPECT_GT(misfits(set.shape, set.pieces[2]), 0) << set.shape.cells;
    EXPECT_TRUE(std::ranges::is_permutation(places, std::array{0, 1, 2}));
    shapes.insert(set.shape.cells);
    right_places.insert(places[0]);
  }
  EXPECT_EQ(shapes.size(), 10u);
  EXPECT_EQ(right_places.size(), 3u);
}

TEST(MissingPieceRules, TheRightPieceLiesInAnySlotButTheLast) {
  Random random{1};
  std::set<int> right_slots;
  for (int i = 0; i < draws; ++i) {
    const auto draw = draw_missing_piece(random);
    EXPECT_TRUE(std::ranges::is_permutation(draw.slots, std::array{0, 1, 2, 3}));
    right_slots.insert(draw.slots[MissingPieceDraw::right_piece]);
  }
  // Slot 3 is missing from the set: the right piece is not put there.
  EXPECT_EQ(right_slots, (std::set{0, 1, 2}));
}

TEST(SudokuRules, EveryDrawIsALatinSquareThatItsCandidatesComplete) {
  Random random{1};
  std::optional<int> last;
  std::set<std::size_t> blank_counts;
  for (int i = 0; i < draws; ++i) {
    Sudoku sudoku{random, next_dimension(random, last)};
    // The size of the last grid is handed to the next draw, which must choose another.
    ASSERT_NE(sudoku.dimension(), last);
    last = sudoku.dimension();
    ASSERT_TRUE(is_latin(sudoku.pictures(), sudoku.dimension()));

    const auto blanks = sudoku.missing_pieces();
    blank_counts.insert(blanks.size());
    std::multiset<int> used;
    for (std::size_t n = 0; n < blanks.size(); ++n) {
      // Candidates and blanks are in the same order, so the one at n belongs in the blank at n.
      const int picture = sudoku.candidates()[n];
      EXPECT_FALSE(sudoku.solved());
      // A wrong picture is refused and must leave the blank open for the right one. A filled blank
      // then refuses even its own picture.
      EXPECT_FALSE(sudoku.fill(blanks[n], picture + 1));
      EXPECT_TRUE(sudoku.fill(blanks[n], picture));
      EXPECT_FALSE(sudoku.fill(blanks[n], picture));
      used.insert(picture);
      // The blanks may share a picture, but not more than two of them.
      EXPECT_LE(used.count(picture), 2u);
    }
    EXPECT_TRUE(sudoku.solved());
  }
  EXPECT_EQ(blank_counts, (std::set<std::size_t>{3, 4}));
}

TEST(SudokuRules, GenerateLevelGetsOutOfDeadEnds) {
  Random random{1};
  for (int i = 0; i < 100; ++i) {
    const int size = 4 + i % 2;
    std::vector<int> cells;
    std::vector<std::string> rows;
    generate_level(random, size, [&](std::string_view line) {
      if (!line.starts_with('{')) return;
      rows.emplace_back(line);
      // The digits stand at every second character after the brace. In {1,2,3,4} they are at 1, 3,
      // 5 and 7.
      for (std::size_t at = 1; at + 1 < line.size(); at += 2) cells.push_back(line[at] - '0');
    });
    EXPECT_TRUE(is_latin(cells, size));
    // Five rows are written for either size. With size 4 the last is empty and adds no cells.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_TRUE(rows.back().ends_with(size == 4 ? "{}" : ",}"));
  }
}

TEST(PairsRules, EveryCardHasItsTwinInTheOtherHalf) {
  Random random{1};
  for (int i = 0; i < draws; ++i) {
    Pairs pairs{random};
    const auto& pictures = pairs.pictures();
    for (int card = 0; card < 10; ++card) {
      // The search starts in the second half. Without a twin there it ends at index 20, which the
      // check below catches.
      const int twin =
          std::find(pictures.begin() + 10, pictures.end(), pictures[card]) - pictures.begin();
      ASSERT_LT(twin, 20);
      EXPECT_FALSE(pairs.solved());
      ASSERT_TRUE(pairs.can_uncover(card));
      EXPECT_EQ(pairs.uncover(card), Pairs::Turn::first_card);
      EXPECT_FALSE(pairs.can_uncover(card));
      EXPECT_EQ(pairs.uncover(twin), Pairs::Turn::pair);
      pairs.end_turn();
      // A found pair stays out of play after the turn ends.
      EXPECT_FALSE(pairs.can_uncover(twin));
    }
    EXPECT_TRUE(pairs.solved());
  }
}

// The goal is all three of the first kind. Two are too few, and a single one of the second kind
// spoils it, while a kind listed with a count of 0 does no harm.
TEST(PairsRules, MarkingIsWonByAllOfTheGoalAndNothingElse) {
  const auto wins = [](std::map<int, int> selected) {
    return Marking{{{1, 3}, {2, 2}}, std::move(selected), 1}.check_win();
  };
  EXPECT_TRUE(wins({{1, 3}, {2, 0}}));
  EXPECT_FALSE(wins({{1, 2}}));
  EXPECT_FALSE(wins({{1, 3}, {2, 1}}));
  EXPECT_FALSE(wins({}));
}

}  // namespace
}  // namespace nidrello::puzzles
