/*
 * Turns names into pointers and keys by comparing exact texts; lists are searched from the front,
 * the maps of slots and skins by key.
 */
#include "engine/skeleton/skeleton_data.hpp"

#include "engine/skeleton/animation.hpp"

namespace nidrello {

// The pointer goes into the skins list, so adding a skin may leave it dangling.
const Skin* SkeletonData::find_skin(std::string_view name) const {
  const auto index = index_of(skins, name);
  return index ? &skins[*index] : nullptr;
}

std::optional<AttachmentKey> SkeletonData::find_key(std::size_t slot,
                                                    std::string_view attachment) const {
  // The slot is an index that must be in range. Each slot has its own names.
  const auto found = slots[slot].keys.find(attachment);
  if (found == slots[slot].keys.end()) return std::nullopt;
  return found->second;
}

Attachment* SkeletonData::find_attachment(std::string_view skin, std::string_view slot,
                                          std::string_view attachment) {
  const auto skin_index = index_of(skins, skin);
  const auto slot_index = index_of(slots, slot);
  // find_key needs a valid index, so it runs only for a slot that was found. A slot can know a
  // name that this skin lacks, hence the second search below.
  const auto key = slot_index ? find_key(*slot_index, attachment) : std::nullopt;
  if (!skin_index || !key) return nullptr;
  auto& attachments = skins[*skin_index].attachments;
  const auto found = attachments.find(*key);
  return found == attachments.end() ? nullptr : &found->second;
}

std::shared_ptr<const Animation> SkeletonData::find_animation(std::string_view name) const {
  const auto found = std::ranges::find(animations, name, &Animation::name);
  return found == animations.end() ? nullptr : *found;
}

}  // namespace nidrello
