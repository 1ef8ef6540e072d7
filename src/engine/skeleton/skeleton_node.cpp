/*
 * Draws the slots in draw_order as textured triangles, after placing each attachment's vertices
 * with the bones' world transforms.
 */
#include "engine/skeleton/skeleton_node.hpp"

#include "engine/display/canvas.hpp"

namespace nidrello {

void SkeletonNode::draw(Canvas& canvas) {
  for (const std::size_t index : skeleton.draw_order) {
    const Slot& slot = skeleton.slots[index];
    const Attachment* attachment = slot.attachment;
    if (!attachment || !attachment->texture) continue;
    // One buffer serves the slots in turn; its size must match, as uvs and triangles go by the
    // same indices.
    points_.resize(attachment->vertices.size());
    for (std::size_t i = 0; i < points_.size(); ++i) points_[i] = skeleton.world_vertex(slot, i);
    canvas.triangles({attachment->texture.get(), skeleton.color_of(slot)}, points_, attachment->uvs,
                     attachment->triangles);
  }
}

}  // namespace nidrello
