/*
 * Draws numbers one by one and skips repeats until there are enough.
 */
#include "scenes/puzzles/rules/pick_distinct.hpp"

#include <algorithm>
#include <stdexcept>

namespace nidrello::puzzles {

std::vector<int> pick_distinct(Random& random, int count, int highest) {
  // Without this check the loop would never end, once every number had been taken.
  if (count > highest) throw std::invalid_argument("pick_distinct: too few numbers to pick from");
  std::vector<int> picked;
  while (std::ssize(picked) < count) {
    const int number = random.between(1, highest);
    if (std::ranges::count(picked, number) == 0) picked.push_back(number);
  }
  return picked;
}

}  // namespace nidrello::puzzles
