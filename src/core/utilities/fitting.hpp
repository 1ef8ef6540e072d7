#pragma once

#include "engine/display/text.hpp"

namespace nidrello {

struct TrimOptions {
  float width = 0;
  std::string suffix;                 ///< Marks a shortened text. It is not measured.
  TextAlign align = TextAlign::left;  ///< The side that stays where it is.
};

/// Drops characters from the end of a centre-anchored line until it fits, but at most 101.
void trim_new_text(Text& text, const TrimOptions& options);

struct ThumbMask {
  float scale = 1;
  std::optional<float> scale_x, scale_y;
  Vec2 offset{};
};

/// Replaces the node's mask by the picture `base_name` + ".png", in the size that suits the screen.
/// Gives the mask's original scale: the content units that one of its pixels covers.
float set_thumb_mask(Node& node, const std::string& base_name, const ThumbMask& options = {});

}  // namespace nidrello
