/*
 * Lays out the cards and animates each turn, while `pairs_` decides what a tap may do and how a
 * turn ends. A tap runs from uncover() to remove_pair() or turn_back(), and both of these close
 * the turn with end_turn() once the second card's animation is over.
 */
#include "scenes/puzzles/mark_objects.hpp"

#include <fmt/format.h>

#include "engine/engine.hpp"

namespace nidrello::puzzles {
namespace {

constexpr int columns = 5;
constexpr Vec2 first_card{100, 70};
constexpr Vec2 pitch{70, 65};

}  // namespace

MarkObjectsGame::MarkObjectsGame(Game& game)
    : PuzzleGame(game, Puzzle::mark_objects), pairs_(engine().random()) {
  add_random_background();
  add_frame_picture();

  const int color = engine().random().between(1, 3);
  for (int i = 0; i < std::ssize(pairs_.pictures()); ++i) {
    // Fills row by row: card 7 has column 2 and row 1, so it lies at (240, 135).
    const Vec2 position = first_card + Vec2{i % columns, i / columns} * pitch;
    Card& card = middle().add<Card>(engine(), position, color, pairs_.pictures()[i]);
    cards_.emplace_back(card);
    card.on_tap(*this, [this, i] { uncover(i); });
    card.take_touches(false);
    after((i + 1) * 50ms, [this, &card] {
      play_card_sound();
      card.deal();
    });
  }
}

void MarkObjectsGame::uncover(int card) {
  if (flipping_ || !pairs_.can_uncover(card)) return;
  play_card_sound();
  flipping_ = true;
  // The capture records the card in `pairs_` at the tap, before the flip ends. With two cards
  // recorded, can_uncover() refuses further taps even after `flipping_` is false again.
  cards_[card]->uncover([this, turn = pairs_.uncover(card)] {
    flipping_ = false;
    if (turn == Pairs::Turn::pair) remove_pair();
    if (turn == Pairs::Turn::no_pair) after("hide", 200ms, [this] { turn_back(); });
  });
}

void MarkObjectsGame::remove_pair() {
  uncovered(0).shrink_away();
  uncovered(1).shrink_away([this] {
    // Must come after both uncovered() calls, which read the list that this empties, and before
    // solved(), which counts the pair only from here on.
    pairs_.end_turn();
    play("missing_piece_right");
    if (!pairs_.solved()) return;
    play("all_success");
    burst_stars(centre);
    finish();
  });
}

void MarkObjectsGame::turn_back() {
  uncovered(0).cover();
  uncovered(1).cover([this] { pairs_.end_turn(); });
}

void MarkObjectsGame::play_card_sound() {
  play(fmt::format("memo_card_0{}", engine().random().between(1, 4)));
}

}  // namespace nidrello::puzzles
