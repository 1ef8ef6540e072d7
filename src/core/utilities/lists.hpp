/*
 * Offers a linear search by `==` and a shuffle in place, which returns the same list and not a
 * copy.
 */
#pragma once

#include <algorithm>

#include "engine/basics/random.hpp"

namespace nidrello {

template <class Value, class Range>
bool in_array(const Value& value, const Range& list) {
  return std::ranges::find(list, value) != std::ranges::end(list);
}

template <class Range>
Range& shuffle_array(Random& random, Range& list) {
  random.shuffle(list);
  return list;
}

}  // namespace nidrello
