#pragma once

#include <optional>
#include <string>

namespace nidrello {

enum class Gender { boy = 1, girl };

/// One baby's look.
struct BabyRecord {
  std::optional<Gender> gender;
  int eye = 1;   ///< 1 to 5; the skin's tone goes with it.
  int hair = 1;  ///< 1 to 12.
  std::optional<int> diaper;
  std::optional<std::string> playsuit;  ///< A skin's name.

  bool operator==(const BabyRecord&) const = default;
};

/// The skins of a dressed baby, as the dress-up hands them to the hub.
struct OutfitRecord {
  std::optional<std::string> playsuit, sock_l, sock_r, accessory, eye, hair;
  std::optional<Gender> gender;
};

}  // namespace nidrello
