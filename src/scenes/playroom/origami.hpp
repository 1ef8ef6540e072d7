#pragma once

#include <optional>
#include <string>

#include "engine/basics/geometry.hpp"
#include "engine/basics/random.hpp"

namespace nidrello::playroom {

/// What the close-up hands to the playroom.
struct Origami {
  int animal = 1;             ///< 1 cat, 2 dog, 3 fox.
  int color = 1;              ///< From 1 to `color_count`.
  bool swapped_eyes = false;  ///< The second eye is on the left.
};

struct Animal {
  const char* name;
  int folds;
  Vec2 blueprint_size;
  Vec2 mouth_size;
  Vec2 left_eye, right_eye, mouth;  ///< Where the face goes, on the stage.
  Vec2 toy_size;
  float toy_shadow_y;

  std::string picture(const std::string& part) const { return name + ('_' + part); }
};

inline constexpr int animal_count = 3;
inline constexpr int color_count = 8;

const Animal& animal_of(int id);
Color color_of(int id);

/// Any but the previous one.
int draw_animal(Random& random, std::optional<int> previous);

/// Whether a swipe between these heights, counted from the paper's centre, follows the arrow far
/// enough to fold.
bool swipe_folds(bool upward, float from, float to);

/// The anchor that a piece at `position` snaps to, if any. Where the eyes' zones overlap, the left
/// one counts, even when it is taken.
std::optional<Vec2> mouth_anchor(const Animal& animal, Vec2 position);
std::optional<Vec2> eye_anchor(const Animal& animal, Vec2 position, std::optional<Vec2> taken);

}  // namespace nidrello::playroom
