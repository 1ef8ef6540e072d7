#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/basics/random.hpp"

namespace nidrello::puzzles {

/// Twenty cards, counted from 0, and the turn that is being played with them.
class Pairs {
 public:
  static constexpr int pair_count = 10;

  enum class Turn { first_card, pair, no_pair };

  /// Each half of the cards gets every picture once.
  explicit Pairs(Random& random);

  /// From 1, for each card.
  const std::vector<int>& pictures() const { return pictures_; }

  /// The face-up cards, in the order turned.
  const std::vector<int>& uncovered_items() const { return uncovered_items_; }

  /// False for a card that is face up or gone, and for all while two are face up.
  bool can_uncover(int card) const;
  Turn uncover(int card);

  /// Takes a pair out of play, or turns two different cards back.
  void end_turn();

  bool solved() const { return std::ssize(found_pictures_) == pair_count; }

 private:
  Turn turn() const;

  std::vector<int> pictures_;
  std::vector<int> uncovered_items_;
  std::vector<int> found_pictures_;
};

/// The tally for another way to play, in which all objects of one kind are to be marked.
struct Marking {
  std::map<int, int> items_map;     ///< How many there are of each kind.
  std::map<int, int> selected_map;  ///< How many of each kind are marked.
  std::optional<int> goal;

  /// All of the goal's kind are marked, and nothing else.
  bool check_win() const;
};

}  // namespace nidrello::puzzles
