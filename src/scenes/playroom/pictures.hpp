#pragma once

#include "engine/display/group.hpp"

namespace nidrello::playroom {

inline std::string picture_file(std::string_view name) {
  return "images/mg_playroom/" + std::string{name} + ".png";
}

inline Image& add_picture(Group& parent, std::string_view name, Vec2 size, Vec2 position = {}) {
  return parent.add_image(picture_file(name), size, position);
}

/// A shadow or a fold, which darkens what lies beneath it.
inline Image& add_shading(Group& parent, std::string_view name, Vec2 size, Vec2 position = {}) {
  Image& shading = add_picture(parent, name, size, position);
  shading.blend = Blend::multiply;
  return shading;
}

}  // namespace nidrello::playroom
