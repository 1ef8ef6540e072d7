#pragma once

#include <string_view>

namespace nidrello::feeding {

enum class Spread { butter = 1, chocolate, jam, honey };
enum class Fruit { kiwi = 1, apple, strawberry, banana };

/// What the toast close-up hands back to the table.
struct Recipe {
  Spread spread;
  Fruit fruit;
};

/// As the pictures' files have it.
constexpr std::string_view name_of(Spread spread) {
  constexpr std::string_view names[] = {"butter", "chocolate", "jam", "honey"};
  return names[static_cast<int>(spread) - 1];
}

constexpr std::string_view name_of(Fruit fruit) {
  constexpr std::string_view names[] = {"kiwi", "apple", "strawberry", "banana"};
  return names[static_cast<int>(fruit) - 1];
}

}  // namespace nidrello::feeding
