#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/atlas.hpp"

namespace nidrello {

struct Animation;

/// A bone in its parent's frame: y is up, and the rotation is counter-clockwise in degrees.
struct BonePose {
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
};

struct BoneData {
  std::string name;
  std::optional<std::size_t> parent;  ///< Always earlier in the list.
  BonePose setup;
};

/// Textured triangles in a bone's frame. A region is two of them; an empty attachment has none,
/// and serves to clear what another skin has put on.
struct Attachment {
  std::shared_ptr<Texture> texture;
  std::vector<Vec2> vertices;
  std::vector<Vec2> uvs;
  std::vector<std::uint16_t> triangles;
  Color color;
  /// The opacity it is drawn with, whatever the alphas of its colour, its slot and its skeleton.
  float temp_alpha = 1;
};

/// Stands for a slot and an attachment name, so that animations need not compare texts.
enum class AttachmentKey : std::uint32_t {};

struct SlotData {
  std::string name;
  std::size_t bone = 0;
  Color color;
  std::optional<AttachmentKey> setup_attachment;
  /// Every attachment name that is used with this slot.
  std::map<std::string, AttachmentKey, std::less<>> keys;
};

struct Skin {
  std::string name;
  std::map<AttachmentKey, Attachment> attachments;

  const Attachment* find(std::optional<AttachmentKey> key) const {
    const auto found = key ? attachments.find(*key) : attachments.end();
    return found == attachments.end() ? nullptr : &found->second;
  }
};

struct EventData {
  std::string name;
  int int_value = 0;
  std::string string_value;
};

/// The position of the first item of that name.
template <typename Item>
std::optional<std::size_t> index_of(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &Item::name);
  if (found == items.end()) return std::nullopt;
  return found - items.begin();
}

struct SkeletonData {
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;  ///< From back to front.
  std::vector<Skin> skins;
  std::vector<EventData> events;
  /// Oldest first. An animation that is taken off the list lives on while a track has it.
  std::vector<std::shared_ptr<const Animation>> animations;

  // All of these give none for a name that is not there.
  const Skin* find_skin(std::string_view name) const;
  std::optional<AttachmentKey> find_key(std::size_t slot, std::string_view attachment) const;
  Attachment* find_attachment(std::string_view skin, std::string_view slot,
                              std::string_view attachment);
  std::shared_ptr<const Animation> find_animation(std::string_view name) const;
};

}  // namespace nidrello
