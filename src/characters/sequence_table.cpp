/*
 * Reads groups of sequence entries and a list of animation names from JSON, and expands an entry
 * into the names to play in order. Entries refer to animations by their position in the list,
 * counted from 1.
 */
#include "characters/sequence_table.hpp"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace nidrello {

SequenceTable::SequenceTable(const Json& sequences, const Json& animations) {
  const std::vector<int> no_ids;
  for (const auto& group : sequences.items()) {
    for (const Json& entry : group.value()) {
      // The group is created along with its first entry, so one that is empty in the file does not
      // exist here and group() throws for it.
      groups_[group.key()].push_back({.name = entry.value("name", ""),
                                      .start = entry.value("id_animation_start", no_ids),
                                      .loop = entry.value("id_animation_loop", no_ids),
                                      .end = entry.value("id_animation_end", no_ids),
                                      .loops = entry.value("loops", 1),
                                      .random_loops = entry.value("random_loops", 0) == 1});
    }
  }
  for (const Json& animation : animations) animations_.push_back(animation.at("name"));
}

const SequenceGroup& SequenceTable::group(std::string_view name) const {
  const auto found = groups_.find(name);
  if (found == groups_.end()) throw std::runtime_error("Sequence not found: " + std::string(name));
  return found->second;
}

std::vector<std::string> SequenceTable::expand(const SequenceEntry& entry, Random& random) const {
  std::vector<std::string> names;
  const auto append = [&](const std::vector<int>& ids) {
    for (const int id : ids) {
      // Numbers outside the list are skipped, so the result can be shorter than the entry, or
      // empty.
      if (id >= 1 && id <= std::ssize(animations_)) names.push_back(animations_[id - 1]);
    }
  };
  const bool drawn = entry.random_loops && !entry.loop.empty() && entry.loops > 1;
  append(entry.start);
  // With start {1}, loop {2, 3}, end {4} and loops 2, the numbers come out as 1, 2, 3, 2, 3, 4. A
  // drawn count lies between 1 and loops.
  for (int left = drawn ? random.between(1, entry.loops) : entry.loops; left > 0; --left) {
    append(entry.loop);
  }
  append(entry.end);
  return names;
}

}  // namespace nidrello
