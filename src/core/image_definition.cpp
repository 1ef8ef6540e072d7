/*
 * Builds a node from a description held as data. The kind is settled first, as shape, sprite or
 * picture; then what the kinds share, such as place, scale and tint, is set on the result.
 */
#include "core/image_definition.hpp"

namespace nidrello {
namespace {

Image& add_picture(Group& parent, const ImageDefinition& definition) {
  if (definition.sprite_frames.empty()) {
    Image& image = parent.add_image(definition.image, definition.size);
    image.tiling = definition.fill;
    return image;
  }
  auto& sprite =
      parent.add<Sprite>(parent.engine(), Sheet{definition.image, definition.sprite_frames});
  sprite.set_animation(definition.sequence);
  if (!definition.no_autoplay) sprite.play();
  return sprite;
}

Filled& add_node(Group& parent, const ImageDefinition& definition) {
  // A shape is made only when there are neither frames nor a fill, and it leaves here without the
  // corner offsets and blur below.
  if (definition.shape && !definition.fill && definition.sprite_frames.empty()) {
    return parent.adopt(definition.shape(parent.engine()));
  }
  Image& image = add_picture(parent, definition);
  image.corner_offsets = definition.path;
  if (definition.blur > 0) image.set_blur(definition.blur);
  return image;
}

}  // namespace

Filled& add_image(Group& parent, const ImageDefinition& definition) {
  Filled& node = add_node(parent, definition);
  node.anchor = definition.anchor;
  node.move_to(definition.position);
  node.rotation = definition.rotation;
  node.alpha = definition.alpha;
  node.visible = definition.visible;
  node.x_scale = definition.scale.x;
  node.y_scale = definition.scale.y;
  node.blend = definition.blend;
  // Replaces any fill that the shape's maker set, with white when no tint is given.
  node.fill = definition.tint;
  return node;
}

}  // namespace nidrello
