#pragma once

#include "engine/basics/random.hpp"

namespace nidrello {

/// A draw from `low` to `high` that is not `excluded`. Throws when there is no such number.
int different_random(Random& random, int low, int high, int excluded);

/// The same, from 1.
inline int different_random(Random& random, int high, int excluded = 0) {
  return different_random(random, 1, high, excluded);
}

/// 1 or -1.
int random_sign(Random& random);

/// -1 for a negative number, else 1.
constexpr int get_direction(double number) {
  return number < 0 ? -1 : 1;
}

}  // namespace nidrello
