/*
 * Caches skeletons by key and, under each, its animations by name; a skeleton has to be asked for
 * before its animations, or the lookup throws std::out_of_range.
 */
#include "engine/skeleton/skeleton_library.hpp"

namespace nidrello {

const SkeletonData& SkeletonLibrary::skeleton(std::string_view key,
                                              const std::function<SkeletonData()>& read) {
  auto found = entries_.find(key);
  // The data is read before the entry is inserted, so a throw leaves no half-made entry.
  if (found == entries_.end()) found = entries_.emplace(std::string{key}, Entry{read(), {}}).first;
  return found->second.data;
}

std::shared_ptr<const Animation> SkeletonLibrary::animation(
    std::string_view key, std::string_view name, const std::function<void(SkeletonData&)>& read) {
  Entry& entry = entries_.at(std::string{key});
  if (const auto found = entry.animations.find(name); found != entry.animations.end()) {
    return found->second;
  }
  std::vector<std::shared_ptr<const Animation>>& read_so_far = entry.data.animations;
  const std::size_t before = read_so_far.size();
  read(entry.data);
  // The count shows whether anything was added; without it, back could take an animation that was
  // there before.
  if (read_so_far.size() == before) throw SkeletonError(std::string{name} + ": not read");
  std::shared_ptr<const Animation> animation = std::move(read_so_far.back());
  read_so_far.pop_back();
  entry.animations.emplace(std::string{name}, animation);
  return animation;
}

}  // namespace nidrello
