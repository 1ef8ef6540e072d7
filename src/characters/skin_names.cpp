/*
 * Builds the skin names that the characters wear from numbers, and reads a number back out of such
 * a name. Most builders put their argument into a fixed pattern unchecked; the hair one also
 * derives a colour and a cut, so it checks its range first. Nothing here keeps state.
 */
#include "characters/skin_names.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/core.h>

namespace nidrello {

std::string eye_skin(int number) {
  return fmt::format("eye_{}", number);
}

std::string diaper_skin(int number) {
  return fmt::format("diaper_{}", number);
}

std::string playsuit_skin(int number) {
  return fmt::format("playsuit_{}", number);
}

std::string pacifier_skin(int number) {
  return fmt::format("pacifier_{}", number);
}

std::string sock_skin(int number, Foot foot) {
  return fmt::format("socks_{}{}", number, foot == Foot::left ? 'l' : 'r');
}

std::string hat_skin(int number) {
  return fmt::format("hat_{}", number);
}

std::string hair_skin(Gender gender, int number) {
  constexpr const char* colours[] = {"black", "blond", "brown", "ginger"};
  // The check must come before the table lookup, which has room only for numbers 1 to 12: four
  // colours with three cuts each.
  if (number < 1 || number > hair_count) throw std::out_of_range(fmt::format("No hair {}", number));
  // Counting from 0 splits the number into colour and cut. For a boy's 7, 6 / 3 = 2 picks brown
  // and 6 % 3 + 1 = 1 the cut, so the name is "hair_brown_b1".
  return fmt::format("hair_{}_{}{}", colours[(number - 1) / 3], gender == Gender::boy ? 'b' : 'g',
                     (number - 1) % 3 + 1);
}

std::string mouth_stain_skin(std::string_view colour) {
  return fmt::format("dirt_mouth_{}", colour);
}

int skin_number(std::string_view skin) {
  // Without a digit the search gives npos, which the minimum turns into the whole length, so the
  // view becomes empty instead of being cut past its end.
  skin.remove_prefix(std::min(skin.find_first_of("0123456789"), skin.size()));
  int number = 0;
  // Reading stops at the first character that is no digit, so "10l" gives 10. An empty view or a
  // number too large for an int leaves the 0 in place.
  std::from_chars(skin.data(), skin.data() + skin.size(), number);
  return number;
}

}  // namespace nidrello
