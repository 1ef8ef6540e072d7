#pragma once

#include "engine/display/text.hpp"

// The look that the developer aids share.
namespace nidrello::debug_style {

inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};

inline TextStyle label(float size, Color color) {
  return {.font = system_font_bold, .size = size, .color = color};
}

}  // namespace nidrello::debug_style
