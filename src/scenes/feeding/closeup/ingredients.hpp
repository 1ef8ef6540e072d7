/*
 * Holds the measures of the close-up: the toast, the jars and fruits beside it, and what ends up
 * on it. Choice draws and moves a thing by its Setting, and CuttingBoard and Toast take their
 * pictures' sizes from the slices and spreads. Places and spots share the coordinates of
 * toast_place.
 */
#pragma once

#include <array>
#include <string>

#include "engine/basics/geometry.hpp"
#include "scenes/feeding/recipe.hpp"

namespace nidrello::feeding {

inline constexpr Vec2 toast_place{240, 160};
inline constexpr Vec2 toast_size{185, 135};

inline std::string closeup_picture(std::string_view name) {
  return "images/mg_feeding/feeding_close_up/" + std::string{name} + ".png";
}

/// How a jar or a whole fruit lies beside the toast.
struct Setting {
  // Choice also loads this name with _shadow added, so both pictures are needed.
  std::string_view picture;
  Vec2 size;
  Vec2 place;
  // How far below the picture its shadow lies.
  float shadow_drop = 0;
};

struct SpreadKind {
  Spread id;
  Setting jar;
  // Seen at first, and faded out by rubbing while the layer fades in.
  Vec2 dollop_size;
  Vec2 layer_size;
};

/// Back to front.
inline constexpr SpreadKind spreads[] = {
    {Spread::butter, {"butter", {145, 105}, {372, 50}}, toast_size, toast_size},
    {Spread::chocolate, {"chocolate", {95, 85}, {100, 59}}, {55, 45}, {140, 100}},
    {Spread::jam, {"jam", {100, 100}, {424, 212}}, {98, 75}, {145, 110}},
    {Spread::honey, {"honey", {120, 120}, {48, 221}}, toast_size, toast_size},
};

struct SliceKind {
  Vec2 size;
  Vec2 spot;  ///< The one place on the toast where it fits.
};

struct FruitKind {
  Fruit id;
  Setting whole;
  // The order matters: CuttingBoard numbers the pictures from it, so the first slice of the banana
  // is banana_1.
  std::array<SliceKind, 4> slices;
};

/// Back to front.
// clang-format off
inline constexpr FruitKind fruits[] = {
    {Fruit::banana, {"banana", {150, 105}, {405, 56}, 2},
     {{{{50, 30}, {202, 152}}, {{43, 35}, {286, 129}}, {{55, 45}, {247, 180}}, {{46, 31}, {242, 110}}}}},
    {Fruit::strawberry, {"strawberries", {95, 90}, {63, 197}},
     {{{{55, 40}, {248, 178}}, {{41, 30}, {241, 112}}, {{40, 35}, {198, 152}}, {{40, 25}, {277, 136}}}}},
    {Fruit::apple, {"apple", {95, 85}, {427, 207}},
     {{{{40, 35}, {197, 157}}, {{40, 43}, {236, 117}}, {{45, 40}, {251, 182}}, {{35, 28}, {285, 121}}}}},
    {Fruit::kiwi, {"kiwi", {105, 75}, {126, 45}},
     {{{{45, 30}, {281, 130}}, {{45, 30}, {251, 186}}, {{43, 33}, {210, 156}}, {{28, 28}, {230, 117}}}}},
};
// clang-format on

}  // namespace nidrello::feeding
