#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/baby_record.hpp"

namespace nidrello {

// Skins are numbered from 1.
inline constexpr int eye_count = 5;
inline constexpr int hair_count = 12;
inline constexpr int diaper_count = 8;
inline constexpr int playsuit_count = 10;
inline constexpr int pacifier_count = 10;
inline constexpr int sock_count = 10;
inline constexpr int hat_count = 13;

/// As seen on the screen.
enum class Foot { left, right };

std::string eye_skin(int number);
std::string diaper_skin(int number);
std::string playsuit_skin(int number);
std::string pacifier_skin(int number);
std::string sock_skin(int number, Foot foot);
std::string hat_skin(int number);

/// Three cuts in black, then in blond, brown and ginger. Throws for another number.
std::string hair_skin(Gender gender, int number);

/// "white", "orange", "green", "brown", "pink", "purple" or "yellow".
std::string mouth_stain_skin(std::string_view colour);

/// The number in a name such as "socks_10l"; 0 when there is none.
int skin_number(std::string_view skin);

}  // namespace nidrello
