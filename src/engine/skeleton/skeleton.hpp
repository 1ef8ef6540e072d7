#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/skeleton/skeleton_data.hpp"

namespace nidrello {

struct Bone {
  BonePose pose;
  Transform world;  ///< As of the last `update_world_transform`.
};

struct Slot {
  std::size_t bone = 0;
  Color color;
  const Attachment* attachment = nullptr;
  std::vector<Vec2> deform;  ///< Empty, or what is added to each vertex of the attachment.

  /// Does nothing when the slot shows that attachment already.
  void show(const Attachment* other);
};

/// One posed figure. Its bones and slots are in the order of the data's, which must outlive it.
class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& data() const { return *data_; }

  /// The bones go to rest, and each slot to the setup attachment that `find_attachment` gives.
  void set_to_setup_pose();

  /// Lays the skin over what is shown: the slots that it does not cover keep what they have.
  /// Throws when there is no such skin.
  void set_skin(std::string_view name);
  void set_skin_by_reference(const Skin* skin);

  /// The skin that was set last.
  const Skin* skin() const { return skin_; }

  /// From the current skin, else from the default one; never from an earlier layer.
  const Attachment* find_attachment(std::optional<AttachmentKey> key) const;

  /// No name empties the slot. Throws when the slot or the attachment is not found.
  void set_attachment(std::string_view slot, std::optional<std::string_view> attachment);

  void update_world_transform();

  /// Where a vertex of the slot's attachment is.
  Vec2 world_vertex(const Slot& slot, std::size_t index) const {
    const Vec2 vertex = slot.attachment->vertices[index];
    return bones[slot.bone].world(slot.deform.empty() ? vertex : vertex + slot.deform[index]);
  }

  /// The tint and the opacity of the slot's attachment.
  Color color_of(const Slot& slot) const;

  /// Around all attachments, the transparent ones too.
  Rect bounds() const;

  /// Whether a triangle of some attachment lies over the point.
  bool covers(Vec2 point) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<std::size_t> draw_order;  ///< Slots, from back to front.
  Color color;
  bool flip_x = false;
  bool flip_y = false;

 private:
  const SkeletonData* data_;
  const Skin* default_skin_;
  const Skin* skin_ = nullptr;
};

}  // namespace nidrello
