/*
 * Draws whole numbers at random, repeating a draw until it differs from the excluded value.
 */
#include "core/utilities/numbers.hpp"

#include <stdexcept>

namespace nidrello {

int different_random(Random& random, int low, int high, int excluded) {
  // Without this check the loop below would never end.
  if (low == high && low == excluded) {
    throw std::invalid_argument("different_random: the range holds only the excluded value");
  }
  int drawn = random.between(low, high);
  while (drawn == excluded) drawn = random.between(low, high);
  return drawn;
}

int random_sign(Random& random) {
  // Fifty of the hundred values give each sign.
  return random.between(1, 100) <= 50 ? 1 : -1;
}

}  // namespace nidrello
