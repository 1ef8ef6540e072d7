/*
 * Deals the pictures and follows a turn from can_uncover() through uncover() to end_turn(). The
 * state of the turn isn't stored but worked out from the uncovered cards.
 */
#include "scenes/puzzles/rules/pairs.hpp"

#include <algorithm>

#include "scenes/puzzles/rules/pick_distinct.hpp"

namespace nidrello::puzzles {

Pairs::Pairs(Random& random) : pictures_(pick_distinct(random, pair_count, pair_count)) {
  for (const int picture : pick_distinct(random, pair_count, pair_count)) {
    pictures_.push_back(picture);
  }
}

bool Pairs::can_uncover(int card) const {
  return uncovered_items_.size() < 2 && std::ranges::count(uncovered_items_, card) == 0 &&
         std::ranges::count(found_pictures_, pictures_[card]) == 0;
}

// Expects a card that can_uncover() has allowed; it checks nothing itself.
Pairs::Turn Pairs::uncover(int card) {
  uncovered_items_.push_back(card);
  return turn();
}

void Pairs::end_turn() {
  // Has to look at the turn before the list is emptied, since turn() would then answer
  // `first_card`.
  if (turn() == Turn::pair) found_pictures_.push_back(pictures_[uncovered_items_[0]]);
  uncovered_items_.clear();
}

Pairs::Turn Pairs::turn() const {
  if (uncovered_items_.size() < 2) return Turn::first_card;
  const bool same = pictures_[uncovered_items_[0]] == pictures_[uncovered_items_[1]];
  return same ? Turn::pair : Turn::no_pair;
}

bool Marking::check_win() const {
  // An entry of 0 for another kind does no harm: with goal 3, four of four marked and kind 5 at 0,
  // the game is won.
  for (const auto& [kind, marked] : selected_map) {
    if (kind != goal && marked != 0) return false;
  }
  const auto of_goal = [this](const std::map<int, int>& counts) {
    return goal && counts.contains(*goal) ? std::optional{counts.at(*goal)} : std::nullopt;
  };
  return of_goal(selected_map) == of_goal(items_map);
}

}  // namespace nidrello::puzzles
