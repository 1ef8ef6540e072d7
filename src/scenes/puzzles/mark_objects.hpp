#pragma once

#include "scenes/puzzles/card.hpp"
#include "scenes/puzzles/puzzle_game.hpp"
#include "scenes/puzzles/rules/pairs.hpp"

namespace nidrello::puzzles {

/// Memory: twenty cards, of which the child turns two at a time to find the pairs.
class MarkObjectsGame : public PuzzleGame {
 public:
  explicit MarkObjectsGame(Game& game);

 private:
  void on_destroy() override { log_destroy(); }

  void uncover(int card);
  void remove_pair();
  void turn_back();
  void play_card_sound();
  Card& uncovered(int index) const { return *cards_[pairs_.uncovered_items()[index]]; }

  Pairs pairs_;
  std::vector<Handle<Card>> cards_;
  bool flipping_ = false;
};

}  // namespace nidrello::puzzles
