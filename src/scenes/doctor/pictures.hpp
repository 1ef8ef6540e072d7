#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nidrello::doctor {

inline std::string picture(std::string_view name) {
  return "images/mg_doctor/" + std::string{name} + ".png";
}

inline constexpr int syrup_count = 6;

/// The colour of each syrup's stain on the mouth, by its id from 1.
inline constexpr std::array<std::string_view, syrup_count> stain_colours = {
    "orange", "green", "brown", "pink", "purple", "yellow"};

inline std::string syrup_picture(int id, std::string_view suffix = {}) {
  return picture("syrup_" + std::to_string(id) + std::string{suffix});
}

inline std::string mouth_stain(int id) {
  return "dirt_mouth_" + std::string{stain_colours.at(static_cast<std::size_t>(id) - 1)};
}

}  // namespace nidrello::doctor
