#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basics/random.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// A start, a middle that is repeated, and an end, as animation ids.
struct SequenceEntry {
  std::string name;
  std::vector<int> start;
  std::vector<int> loop;
  std::vector<int> end;
  int loops = 1;
  bool random_loops = false;  ///< The middle plays from 1 to `loops` times.
};

using SequenceGroup = std::vector<SequenceEntry>;

/// The contents of "def_sequences.json" and "def_animations.json".
class SequenceTable {
 public:
  using Groups = std::map<std::string, SequenceGroup, std::less<>>;

  SequenceTable(const Json& sequences, const Json& animations);

  const Groups& groups() const { return groups_; }

  /// Throws when there is no such group, or it has no entries.
  const SequenceGroup& group(std::string_view name) const;

  /// The names of the animations to play. Ids without an animation are left out.
  std::vector<std::string> expand(const SequenceEntry& entry, Random& random) const;

 private:
  Groups groups_;
  std::vector<std::string> animations_;
};

}  // namespace nidrello
