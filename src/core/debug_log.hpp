#pragma once

#include <string_view>

#include "core/settings.hpp"
#include "engine/basics/owner.hpp"

namespace nidrello {

/// Event: a line for the debug log, from code that has only a node to hand.
struct DebugLine {
  std::string_view text;
};

/// Writes only in debug builds. A library's tag is in upper case and gives "TAG (time): message";
/// one that ends in "(" gives "tag(time): message"; any other gives "Tag: (time): message".
class DebugLog : public Owner {
 public:
  DebugLog(Engine& engine, const Settings& settings);

  void operator()(std::string_view tag, std::string_view message) const;

  /// With no tag or time.
  void plain(std::string_view line) const;

 private:
  const Settings& settings_;
};

}  // namespace nidrello
