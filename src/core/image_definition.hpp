#pragma once

#include "engine/display/group.hpp"

namespace nidrello {

/// A picture, sprite, tiled fill or shape, described as data. The first of `sprite_frames`, `fill`
/// and `shape` that is given decides which.
struct ImageDefinition {
  std::string image;
  Vec2 size{};

  std::vector<Rect> sprite_frames;
  Sprite::Animation sequence;
  bool no_autoplay = false;
  std::optional<Image::Tiling> fill;
  std::function<std::unique_ptr<Shape>(Engine&)> shape;

  Vec2 anchor = reference::centre;
  Vec2 position{};
  float rotation = 0;
  float alpha = 1;
  bool visible = true;
  Vec2 scale{1, 1};
  Blend blend = Blend::normal;
  Color tint = white;
  std::array<Vec2, 4> path{};  ///< A picture's corner offsets.
  float blur = 0;              ///< A picture's filter.
};

Filled& add_image(Group& parent, const ImageDefinition& definition);

}  // namespace nidrello
