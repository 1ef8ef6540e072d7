#pragma once

#include <vector>

#include "engine/basics/random.hpp"

namespace nidrello::puzzles {

/// `count` different numbers from 1 to `highest`, in the order drawn. Throws when there are not
/// that many.
std::vector<int> pick_distinct(Random& random, int count, int highest);

}  // namespace nidrello::puzzles
