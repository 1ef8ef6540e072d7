/*
 * Turns skeleton data into a posed figure that can be measured and hit. Poses and flips are set
 * first; update_world_transform then carries them down the bones, and bounds and covers read the
 * result through world_vertex. A pose changed after that call has no effect on them until the next
 * one. Slots point at attachments inside the data's skins, found by key.
 */
#include "engine/skeleton/skeleton.hpp"

#include <numeric>

#include <fmt/core.h>

namespace nidrello {
namespace {

// The three sides add up to twice the signed area, so a point is inside when none has the opposite
// sign. For corners (0,0), (4,0), (0,4), the point (1,1) gives 4, 8, 4 and is inside; (5,1) gives
// 4, -8, 20 and is not.
bool in_triangle(Vec2 point, Vec2 a, Vec2 b, Vec2 c) {
  const auto side = [&](Vec2 from, Vec2 to) {
    return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
  };
  const auto [least, most] = std::minmax({side(a, b), side(b, c), side(c, a)});
  // Either winding counts; a triangle shrunk to nothing has no inside.
  return (least >= 0 && most > 0) || (most <= 0 && least < 0);
}

}  // namespace

void Slot::show(const Attachment* other) {
  if (other == attachment) return;
  attachment = other;
  // The offsets belong to the old attachment's vertices; world_vertex would index them with the
  // new one's.
  deform.clear();
}

Skeleton::Skeleton(const SkeletonData& data)
    : bones(data.bones.size()),
      slots(data.slots.size()),
      draw_order(data.slots.size()),
      data_(&data),
      default_skin_(data.find_skin("default")) {
  set_to_setup_pose();
  update_world_transform();
}

void Skeleton::set_to_setup_pose() {
  for (std::size_t i = 0; i < bones.size(); ++i) bones[i].pose = data_->bones[i].setup;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const SlotData& setup = data_->slots[i];
    // The assignment empties deform as well.
    slots[i] = {setup.bone, setup.color, find_attachment(setup.setup_attachment)};
  }
  std::iota(draw_order.begin(), draw_order.end(), 0);
}

void Skeleton::set_skin(std::string_view name) {
  const Skin* skin = data_->find_skin(name);
  if (!skin) throw SkeletonError(fmt::format("Skin not found: {}", name));
  set_skin_by_reference(skin);
}

void Skeleton::set_skin_by_reference(const Skin* skin) {
  skin_ = skin;
  if (!skin) return;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    // Goes by the slot's setup attachment, not by what it shows now.
    if (const Attachment* held = skin->find(data_->slots[i].setup_attachment)) slots[i].show(held);
  }
}

const Attachment* Skeleton::find_attachment(std::optional<AttachmentKey> key) const {
  // An empty attachment counts as found, so in the current skin it hides the default skin's.
  if (const Attachment* found = skin_ ? skin_->find(key) : nullptr) return found;
  return default_skin_ ? default_skin_->find(key) : nullptr;
}

void Skeleton::set_attachment(std::string_view slot, std::optional<std::string_view> attachment) {
  const auto index = index_of(data_->slots, slot);
  if (!index) throw SkeletonError(fmt::format("Slot not found: {}", slot));
  if (!attachment) return slots[*index].show(nullptr);
  const Attachment* found = find_attachment(data_->find_key(*index, *attachment));
  if (!found) throw SkeletonError(fmt::format("Attachment not found: {}", *attachment));
  slots[*index].show(found);
}

void Skeleton::update_world_transform() {
  const Transform flip{.a = flip_x ? -1.f : 1.f, .d = flip_y ? -1.f : 1.f};
  // Parents come earlier in the list, so their world is already this pass's; the flip reaches the
  // other bones through the roots.
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const auto parent = data_->bones[i].parent;
    const BonePose& pose = bones[i].pose;
    bones[i].world = (parent ? bones[*parent].world : flip) *
                     Transform::of(pose.position, pose.rotation, pose.scale);
  }
}

Color Skeleton::color_of(const Slot& slot) const {
  const Color& own = slot.attachment->color;
  return {color.r * slot.color.r * own.r, color.g * slot.color.g * own.g,
          color.b * slot.color.b * own.b, std::clamp(slot.attachment->temp_alpha, 0.f, 1.f)};
}

Rect Skeleton::bounds() const {
  std::optional<Rect> around;
  for (const Slot& slot : slots) {
    if (!slot.attachment) continue;
    for (std::size_t i = 0; i < slot.attachment->vertices.size(); ++i) {
      const Vec2 point = world_vertex(slot, i);
      // Starts from the first vertex, since starting from an empty Rect would draw the origin in.
      const Rect so_far = around.value_or(Rect::around(point, {0, 0}));
      around = {std::min(so_far.left, point.x), std::min(so_far.top, point.y),
                std::max(so_far.right, point.x), std::max(so_far.bottom, point.y)};
    }
  }
  return around.value_or(Rect{});
}

bool Skeleton::covers(Vec2 point) const {
  for (const Slot& slot : slots) {
    if (!slot.attachment) continue;
    const auto& corners = slot.attachment->triangles;
    // Relies on corners that come in threes and name existing vertices, which the reader's
    // shape_as_mesh checks.
    for (std::size_t i = 0; i < corners.size(); i += 3) {
      if (in_triangle(point, world_vertex(slot, corners[i]), world_vertex(slot, corners[i + 1]),
                      world_vertex(slot, corners[i + 2]))) {
        return true;
      }
    }
  }
  return false;
}

}  // namespace nidrello
