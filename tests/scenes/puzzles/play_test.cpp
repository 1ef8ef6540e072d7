/*
 * Plays the puzzle chooser and its four puzzles from start to win by reading the screen and
 * touching it. Player goes from the hub to the chooser, opens a puzzle by its tile, and solves it
 * from the positions and file names of the pictures shown. The finished flags in the game's state
 * link the scenes: solving a puzzle sets its flag, and the chooser then uncovers its part of the
 * picture. The first tests cover that path and the ways out of it, and the later ones the
 * dragging, timing and sizes within each puzzle.
 */
#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/app.hpp"
#include "playtest/harness.hpp"
#include "scenes/minigame_frame/star_counter.hpp"
#include "scenes/puzzles/puzzle.hpp"
#include "scenes/puzzles/rules/pairs.hpp"
#include "support/expect_clean.hpp"

namespace nidrello::puzzles {
namespace {

// Indexed by index_of(puzzle), like the finished flags.
constexpr Vec2 tiles[] = {{296, 104}, {184, 104}, {296, 216}, {184, 216}};
constexpr Vec2 hole{203, 205};
constexpr Vec2 close_button{-14, 20};

// Allows for the small remainders that moving and scaling leave in a position.
bool near(Vec2 a, Vec2 b) {
  return distance(a, b) < 1;
}

/// Plays as a child does, by what is on the screen.
class Player : public Harness {
 public:
  explicit Player(std::uint64_t seed = 1) : Harness({.seed = seed}) {}

  /// Visits the hub until a baby wishes for the puzzles.
  void enter_chooser() {
    // The wish may differ from visit to visit, so the hub is entered again through the menu until
    // the right one shows. If ten visits bring none, value() below throws.
    for (int visit = 0; visit < 10; ++visit) {
      ASSERT_TRUE(go_to(scene_names::menu));
      ASSERT_TRUE(go_to(scene_names::hub));
      wait(2s);
      if (find_picture("activities_mg.png")) break;
    }
    tap(find_picture("activities_mg.png").value().position);
    ASSERT_TRUE(wait_for_scene(scene_names::puzzle_chooser, 2s));
  }

  void open(Puzzle puzzle) {
    tap(tiles[index_of(puzzle)]);
    ASSERT_TRUE(wait_for_scene(scene_name(puzzle), 1s));
    // Lets the puzzle finish opening. Tests that need it while it is still growing tap the tile
    // themselves.
    wait(1500ms);
  }

  void start_with(Puzzle puzzle) {
    enter_chooser();
    open(puzzle);
    events.clear();
  }

  void solve(Puzzle puzzle) {
    switch (puzzle) {
      case Puzzle::block_puzzle: solve_blocks(); break;
      // The piece with this file name is the right one, whatever slot it lies in.
      case Puzzle::missing_piece: drag(find_picture("_p.png").value().position, hole); break;
      case Puzzle::sudoku: solve_sudoku(); break;
      case Puzzle::mark_objects: solve_pairs(); break;
    }
    wait(600ms);
  }

  void press_tick() { tap(find_picture("ui/tick.png").value().position); }
  bool finished(Puzzle puzzle) { return app().game().puzzle_minigame_finished[index_of(puzzle)]; }
  bool covered(Puzzle puzzle) const {
    // The files are numbered from 1 and the puzzles from 0.
    return find_picture(fmt::format("activities/square_{}.png", index_of(puzzle) + 1)).has_value();
  }

  long heard(std::string_view name) const {
    return std::ranges::count(sounds(), fmt::format("sfx/{}.ogg", name));
  }

  // Matches the text anywhere in the file name, so a folder is enough to collect a whole group of
  // pictures.
  std::vector<SeenPicture> containing(std::string_view text) const {
    auto seen = pictures();
    std::erase_if(seen,
                  [&](const auto& each) { return each.file.find(text) == std::string::npos; });
    return seen;
  }

  // Blocks

  std::set<std::pair<long, long>> blocks() const {
    // Positions are rounded to whole numbers so that a place can be looked up exactly. Blocks
    // lying on the same place count once.
    std::set<std::pair<long, long>> places;
    for (const auto& block : containing("full_square/square_")) {
      // The background squares share the folder but are not blocks.
      if (block.file.ends_with("bg.png")) continue;
      places.emplace(std::lround(block.position.x), std::lround(block.position.y));
    }
    return places;
  }

  struct BlockMove {
    Vec2 from, to;
    bool fits = true;
  };

  /// For each loose piece, the drag that lays it exactly on the board.
  std::vector<BlockMove> block_moves() const {
    const auto all = blocks();
    std::vector<BlockMove> moves;
    // The three loose pieces lie 150 further in y than the board, at 150 to the left, straight
    // across and 150 to the right.
    for (const int shift : {-150, 0, 150}) {
      BlockMove& move = moves.emplace_back();
      for (int cell = 0; cell < 16; ++cell) {
        // The board is four by four cells of 30, starting at {195, 30}. Cell 5 is in column 1 and
        // row 1, so at {225, 60}, and the left piece has its matching cell at {75, 210}.
        const int x = 195 + cell % 4 * 30, y = 30 + cell / 4 * 30;
        const bool loose = all.contains({x + shift, y + 150});
        // The whole move is assigned anew, so the verdict so far is passed along, or it would fall
        // back to true.
        if (loose) move = {{x + shift, y + 150}, {x, y}, move.fits};
        // A piece fits when each cell is filled exactly once, by the board or by the piece. If
        // both or neither have a block there, the cell is doubled or left empty.
        if (loose == all.contains({x, y})) move.fits = false;
      }
    }
    return moves;
  }

  void solve_blocks() {
    for (const auto& move : block_moves()) {
      // Dropped a little off on purpose, as a child would, to rely on the piece snapping into
      // place.
      if (move.fits) drag(move.from, move.to + Vec2{20, -12});
    }
  }

  // Sudoku

  /// The animals and things on the screen.
  std::vector<SeenPicture> things() const {
    auto seen = containing("sudoku/");
    // The pictures to be placed have a digit right after the last slash. The squares in the same
    // folder do not.
    std::erase_if(
        seen, [](const auto& each) { return !std::isdigit(each.file[each.file.rfind('/') + 1]); });
    return seen;
  }

  std::vector<SeenPicture> candidates() const {
    auto seen = things();
    // Candidates stand in a column at the left edge, and the grid begins to the right of x 50.
    std::erase_if(seen, [](const auto& thing) { return thing.position.x > 50; });
    return seen;
  }

  // A blank is a square with no picture at its centre.
  std::vector<Vec2> blanks() const {
    const auto all = things();
    std::vector<Vec2> cells;
    for (const auto& cell : containing("sudoku/square_")) {
      const auto on_it = [&](const auto& thing) { return near(thing.position, cell.position); };
      if (std::ranges::none_of(all, on_it)) cells.push_back(cell.position);
    }
    return cells;
  }

  // Tries the candidates on each blank in turn, and knows the right one by the number of blanks
  // going down. They are read again for each blank, because a placed one has left the column. The
  // wait lets a wrong one get home before the next drag.
  void solve_sudoku() {
    for (const Vec2 blank : blanks()) {
      const std::size_t open = blanks().size();
      for (const auto& candidate : candidates()) {
        drag(candidate.position, blank + Vec2{15, -15}, 2);
        wait(1200ms);
        if (blanks().size() < open) break;
      }
    }
  }

  // Memory

  static Vec2 card(int number) { return {100 + number % 5 * 70, 70 + number / 5 * 65}; }

  /// Looks at every card once, two from the same half at a time, which never match.
  std::map<std::string, std::vector<Vec2>> learn_cards() {
    std::map<std::string, std::vector<Vec2>> places;
    for (int number = 0; number < 20; number += 2) {
      turn(card(number));
      turn(card(number + 1));
      // Read while both cards are face up. In the end each picture has the two places where it was
      // seen, and the wait below lets the cards turn back.
      for (const auto& thing : things()) places[thing.file].push_back(thing.position);
      wait(450ms);
    }
    return places;
  }

  void turn(Vec2 place) {
    tap(place);
    wait(120ms);
  }

  void solve_pairs() {
    for (const auto& [picture, places] : learn_cards()) {
      // Checked before each pair, so the puzzle may not count as finished until the last one is
      // found.
      EXPECT_FALSE(finished(Puzzle::mark_objects));
      for (const Vec2 place : places) turn(place);
      wait(450ms);
    }
  }
};

TEST(Puzzles, AllFourUncoverThePictureAndWin) {
  for (const std::uint64_t seed : {1, 2, 3}) {
    Player game{seed};
    game.enter_chooser();
    // The name is taken while the picture is still covered, to compare it with what is uncovered
    // later.
    const std::string picture = game.containing("/picture_").at(0).file;

    std::vector<Puzzle> order(std::begin(all_puzzles), std::end(all_puzzles));
    // Each seed starts with a different puzzle, so the chooser must not depend on their order.
    std::rotate(order.begin(), order.begin() + seed, order.end());
    for (const Puzzle puzzle : order) {
      EXPECT_FALSE(game.find_picture("ui/tick.png"));
      game.open(puzzle);
      game.solve(puzzle);
      ASSERT_TRUE(game.finished(puzzle)) << scene_name(puzzle) << ", seed " << seed;

      // Every way out of a solved puzzle counts.
      if (seed == 1) game.press_tick();
      if (seed == 2) game.tap(close_button);
      if (seed == 3) game.back();
      ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser, 1s));
      // On return the square is still there, and it shrinks away within the next 900 ms.
      EXPECT_TRUE(game.covered(puzzle));
      game.tap(tiles[index_of(puzzle)]);  // It is shrinking, and opens nothing.
      game.wait(900ms);
      EXPECT_FALSE(game.covered(puzzle));
      EXPECT_TRUE(game.find_picture(picture));
    }
    // The sound belongs to the uncovering in the chooser, once for each puzzle. It is not heard
    // when a puzzle is left unsolved, or when the chooser is left right after the return.
    EXPECT_EQ(game.heard("all_particles"), 4);
    EXPECT_FALSE(game.find_picture("lines.png"));
    // Completing the picture clears the flags again, ready for the next round.
    EXPECT_FALSE(game.finished(order[0]));

    game.press_tick();
    game.wait(1s);
    // After the tick the back button must not cut the ending short: the chooser is still up 3 s
    // after the tick and gives way to the hub shortly after.
    game.back();
    game.wait(2s);
    EXPECT_EQ(game.scene(), scene_names::puzzle_chooser);
    EXPECT_TRUE(game.wait_for_scene(scene_names::hub, 700ms));
    expect_clean(game);
  }
}

TEST(Puzzles, LeavingOneUnsolvedChangesNothing) {
  Player game;
  game.enter_chooser();
  game.wait(5s);  // The ads start listening 5 s after launch; the tiles have come in.
  // The count of live objects is the measure for leaks: it has to be the same after each puzzle
  // has been opened and left.
  const auto before = game.engine().live();
  for (const Puzzle puzzle : all_puzzles) {
    game.open(puzzle);
    // The finger is still down when the puzzle is left and lifts in the chooser, so the release
    // arrives when the scene that took the touch is gone.
    game.down(puzzle == Puzzle::sudoku ? Vec2{40, 70} : Vec2{339, 180});
    game.move({200, 200});
    game.back();
    ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser, 1s));
    game.up({200, 200});
    game.wait(1s);
    EXPECT_FALSE(game.finished(puzzle));
    EXPECT_TRUE(game.covered(puzzle));
    EXPECT_EQ(game.engine().live(), before);
  }
  EXPECT_EQ(game.heard("all_particles"), 0);
  expect_clean(game);
}

// Each puzzle writes under its own prefix, which is not always its scene's name.
TEST(Puzzles, EachLogsUnderItsOwnPrefix) {
  const struct {
    // The prefix is part of a regular expression, in which [(] stands for a plain bracket. A
    // number and the closing bracket follow it, then the message.
    Puzzle puzzle;
    std::string_view prefix;
    bool logs_destroy;
  } puzzles[] = {
      {Puzzle::block_puzzle, "minigame_block_puzzle[(]", false},
      {Puzzle::missing_piece, "minigame missing piece: [(]", false},
      {Puzzle::sudoku, "minigame_sudoku: [(]", true},
      {Puzzle::mark_objects, "minigame_mark_objects: [(]", true},
  };
  for (const auto& [puzzle, prefix, logs_destroy] : puzzles) {
    // A new harness for each puzzle keeps the lines of the others out of its log.
    Harness game{{.debug = true}};
    ASSERT_TRUE(game.go_to(scene_names::puzzle_chooser));
    ASSERT_TRUE(game.go_to(scene_name(puzzle)));
    game.back();
    ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser, 1s));
    // The scene may be destroyed a little after the chooser has come up, and its line is written
    // then.
    game.wait(500ms);
    const auto line = [&](std::string_view message) {
      return testing::Contains(
          testing::MatchesRegex(fmt::format("{}[0-9]+[)]: {}", prefix, message)));
    };
    EXPECT_THAT(game.log(), line(fmt::format("onBackButtonPressed {}", scene_name(puzzle))));
    if (logs_destroy) {
      EXPECT_THAT(game.log(), line(fmt::format("destroy {}", scene_name(puzzle))));
    }
  }
}

TEST(Puzzles, ComingFromTheHubStartsOver) {
  Player game;
  game.start_with(Puzzle::missing_piece);
  game.solve(Puzzle::missing_piece);
  game.press_tick();
  ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser));
  // Leaves before the square has shrunk, so the uncovering and its sound must not follow the
  // player to the hub.
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub, 1s));
  game.wait(1s);
  EXPECT_EQ(game.heard("all_particles"), 0);

  game.enter_chooser();
  EXPECT_TRUE(game.covered(Puzzle::missing_piece));
  expect_clean(game);
}

TEST(Puzzles, WithCoinsOnTheWinEarnsOne) {
  Player game;
  game.enter_chooser();
  Game& run = game.app().game();
  run.settings.coins = true;
  // Set after entering, because coming from the hub starts the puzzles over. With three of the
  // four done, solving the missing piece wins.
  run.puzzle_minigame_finished = {true, false, true, true};
  game.open(Puzzle::missing_piece);
  game.solve(Puzzle::missing_piece);
  // This tick closes the puzzle. The second one, after the square has gone, is the chooser's own.
  game.press_tick();
  game.wait(2s);
  game.press_tick();
  ASSERT_TRUE(game.wait_for_scene(scene_names::hub));
  EXPECT_EQ(Coins{run}.load(), Coins::starting_coins + 1);
  expect_clean(game);
}

TEST(BlockPuzzle, OnlyTheRightPieceStaysAndOnlyNearTheBoard) {
  Player game;
  game.start_with(Puzzle::block_puzzle);
  const auto at_rest = game.blocks();
  const auto moves = game.block_moves();
  for (const auto& move : moves) {
    // The right piece is dropped 31 off and the wrong ones exactly on the board. All of them must
    // go back, the first for its distance and the others for their shape.
    game.drag(move.from, move.fits ? move.to + Vec2{31, 0} : move.to);
    game.wait(450ms);
    EXPECT_EQ(game.blocks(), at_rest);
  }
  EXPECT_FALSE(game.finished(Puzzle::block_puzzle));

  // A near miss that gets home only after the win is as still as the other.
  const auto right = *std::ranges::find(moves, true, &Player::BlockMove::fits);
  const auto wrong = *std::ranges::find(moves, false, &Player::BlockMove::fits);
  // The wrong piece is let go away from the board, and the right one follows at once, so the win
  // comes while the first is still on its way home.
  game.drag(wrong.from, {20, 100}, 1);
  game.drag(right.from, right.to, 1);
  game.wait(1s);
  ASSERT_TRUE(game.finished(Puzzle::block_puzzle));
  const auto solved = game.blocks();
  // After the win neither the loose piece nor the one on the board can be dragged any more.
  for (const Vec2 from : {wrong.from, right.to}) {
    game.drag(from, {20, 100});
    EXPECT_EQ(game.blocks(), solved);
  }
  expect_clean(game);
}

TEST(MissingPiece, AWrongPieceSnapsInThenGoesHomeWhileTheOthersWait) {
  Player game;
  game.start_with(Puzzle::missing_piece);
  const auto place = [&](const char* piece) { return game.find_picture(piece).value().position; };
  const Vec2 home = place("_n1.png");
  // The colour of the empty hole, to tell later that the finished picture has filled it.
  const Color open_hole = game.pixel(hole);

  game.drag(home, hole + Vec2{28, -30});
  // This far off the piece still snaps into the hole, and only then is it judged.
  EXPECT_TRUE(near(place("_n1.png"), hole));
  EXPECT_EQ(game.heard("missing_piece_wrong"), 1);
  // Each of the four pieces at rest has a shadow, and the one in the hole has lost its own until
  // it is home again.
  EXPECT_EQ(game.find_pictures("shadow_2.png").size(), 3u);
  // The right piece is dragged while the wrong one is in the hole, and must not move. Otherwise
  // the puzzle would be finished at the check below.
  game.drag(place("_p.png"), hole);
  game.wait(1100ms);
  EXPECT_FALSE(game.finished(Puzzle::missing_piece));
  EXPECT_TRUE(near(place("_n1.png"), home));
  EXPECT_EQ(game.find_pictures("shadow_2.png").size(), 4u);

  game.solve(Puzzle::missing_piece);
  EXPECT_FALSE(game.find_picture("_p.png"));
  game.wait(4s);
  EXPECT_NE(game.pixel(hole), open_hole);
  // Once the puzzle is won the other pieces stay where they are.
  game.drag(home, hole);
  EXPECT_TRUE(near(place("_n1.png"), home));
  expect_clean(game);
}

TEST(SudokuPuzzle, AWrongPictureGoesHomeAndTheSizesAlternate) {
  Player game;
  game.start_with(Puzzle::sudoku);
  const std::size_t cells = game.containing("sudoku/square_").size();
  const auto blanks = game.blanks();

  // A blank in whose row or column the picture stands already.
  const SeenPicture candidate = game.candidates().at(0);
  const auto all = game.things();
  // Such a blank is sure to be wrong, as a picture may stand once in each row and column.
  const auto wrong = std::ranges::find_if(blanks, [&](Vec2 blank) {
    return std::ranges::any_of(all, [&](const SeenPicture& thing) {
      return thing.file == candidate.file && thing.position.x > 50 &&
             (std::abs(thing.position.x - blank.x) < 1 || std::abs(thing.position.y - blank.y) < 1);
    });
  });
  ASSERT_NE(wrong, blanks.end());
  game.drag(candidate.position, *wrong);
  game.wait(1200ms);
  EXPECT_EQ(game.heard("missing_piece_wrong"), 1);
  // The wrong picture has filled nothing, so the blanks are the same ones in the same order.
  EXPECT_EQ(game.blanks(), blanks);
  const auto back_home = game.find_picture(candidate.file).value();
  EXPECT_TRUE(near(back_home.position, candidate.position));
  EXPECT_TRUE(near(back_home.size, {65, 65}));

  game.tap(candidate.position);  // The box of the last drag is forgotten.
  game.wait(1200ms);
  EXPECT_EQ(game.heard("missing_piece_wrong"), 1);

  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser));
  game.open(Puzzle::sudoku);
  // One visit has a grid of 4 by 4 and the next of 5 by 5. The sum holds whichever comes first.
  EXPECT_EQ(cells + game.containing("sudoku/square_").size(), 16u + 25u);
  expect_clean(game);
}

TEST(SudokuPuzzle, APictureDroppedWhileItsBlankOpensSettlesAtTheBlanksSize) {
  Player game;
  game.enter_chooser();
  // Tapped directly, because open() would wait until the grid has grown to its full size.
  game.tap(tiles[index_of(Puzzle::sudoku)]);
  ASSERT_TRUE(game.wait_for_scene(scene_name(Puzzle::sudoku), 1s));

  // Of the blanks whose picture the grid tells, the one that has opened least.
  const auto grid = [&] {
    auto seen = game.things();
    std::erase_if(seen, [](const SeenPicture& thing) { return thing.position.x < 50; });
    return seen;
  }();
  std::optional<SeenPicture> blank;
  std::string answer;
  for (const SeenPicture& square : game.containing("sudoku/square_")) {
    std::set<std::string> missing;
    // Starts with all the pictures in the grid and strikes out those in the blank's row and
    // column. If one is left, it is the answer.
    for (const SeenPicture& thing : grid) missing.insert(thing.file);
    for (const SeenPicture& thing : grid) {
      if (std::abs(thing.position.x - square.position.x) < 1 ||
          std::abs(thing.position.y - square.position.y) < 1)
        missing.erase(thing.file);
    }
    const bool open = std::ranges::none_of(
        grid, [&](const SeenPicture& thing) { return near(thing.position, square.position); });
    // The smallest square has the most growing left to do, which gives the drop time to land
    // before it is done.
    if (open && missing.size() == 1 && (!blank || square.size.x < blank->size.x)) {
      blank = square;
      answer = *missing.begin();
    }
  }
  ASSERT_TRUE(blank);
  const auto candidates = game.candidates();
  const auto candidate = std::ranges::find(candidates, answer, &SeenPicture::file);
  ASSERT_NE(candidate, candidates.end());

  const auto at_blank = [&](std::vector<SeenPicture> seen) {
    std::erase_if(seen,
                  [&](const SeenPicture& each) { return !near(each.position, blank->position); });
    return seen.empty() ? std::nullopt : std::optional{seen.front()};
  };
  game.down(candidate->position);
  game.move(blank->position);
  // Measured just before the release, since the size at that moment is the one the picture has to
  // shrink to.
  const float opened = at_blank(game.containing("sudoku/square_")).value().size.x;
  ASSERT_LT(opened, 60);  // Still opening.
  game.up(blank->position);

  // It shrinks to the blank's size of that moment, and then opens with it to the grid's.
  float smallest = 65;
  // Short steps, so that the smallest size is not skipped between two looks.
  for (int frame = 0; frame < 60; ++frame) {
    game.wait(1ms);
    smallest = std::min(smallest, at_blank(game.containing(answer)).value().size.x);
  }
  // A picture is 65 wide on a cell of 85 and keeps that ratio. On a cell opened to 51 it would
  // shrink to 39.
  EXPECT_NEAR(smallest, opened * 65 / 85, 0.01);
  EXPECT_EQ(game.heard("missing_piece_right"), 1);
  const float cell = at_blank(game.containing("sudoku/square_")).value().size.x;
  // The ratio still holds at the end, so the picture has grown together with its cell.
  EXPECT_NEAR(at_blank(game.containing(answer)).value().size.x, cell * 65 / 85, 0.01);
  expect_clean(game);
}

TEST(MemoryPairs, NoMoreThanTwoCardsAreEverFaceUp) {
  Player game;
  game.enter_chooser();
  game.tap(tiles[index_of(Puzzle::mark_objects)]);
  ASSERT_TRUE(game.wait_for_scene(scene_names::memory_pairs));

  game.turn(Player::card(1));  // While it is still growing.
  game.wait(1500ms);
  game.turn(Player::card(1));
  ASSERT_EQ(game.things().size(), 1u);
  // The early tap must not leave the card stuck at a size it had while growing.
  EXPECT_TRUE(near(game.things()[0].size, {65, 65}));

  Random random{7};
  for (int i = 0; i < 300; ++i) {
    // No waits between the taps, so many of them fall while cards are turning or a pair is still
    // being judged.
    game.tap(Player::card(random.between(0, 19)));
    ASSERT_LE(game.things().size(), 2u);
  }
  expect_clean(game);
}

TEST(MemoryPairs, APairFoundAsTheSceneFadesOutDoesNotCount) {
  Player game;
  game.start_with(Puzzle::mark_objects);
  for (const auto& [picture, places] : game.learn_cards()) {
    game.wait(450ms);
    game.turn(places.at(0));
    // The second card is tapped without the wait in turn(), to keep the time between the last pair
    // and the back button short.
    game.tap(places.at(1));
    game.wait(50ms);
    if (game.find_pictures("_pressed.png").size() > 2) game.wait(100ms);
  }
  game.back();
  ASSERT_TRUE(game.wait_for_scene(scene_names::puzzle_chooser, 1s));
  game.wait(1s);
  // All the pairs have been found and heard, the last included, but the win came too late: the
  // scene was already being left, so the flag stays unset and the square stays.
  EXPECT_EQ(game.heard("missing_piece_right"), Pairs::pair_count);
  EXPECT_FALSE(game.finished(Puzzle::mark_objects));
  EXPECT_TRUE(game.covered(Puzzle::mark_objects));
}

}  // namespace
}  // namespace nidrello::puzzles
