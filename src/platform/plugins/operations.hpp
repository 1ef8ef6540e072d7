#pragma once

#include <algorithm>
#include <span>
#include <string_view>

namespace nidrello {

struct Operation {
  std::string_view plugin;
  std::string_view name;
};

/// `StandIn::offers` for a stand-in that lists its operations.
inline bool lists(std::span<const Operation> all, std::string_view plugin, std::string_view name) {
  return std::ranges::any_of(all, [&](const Operation& operation) {
    return operation.plugin == plugin && (name.empty() || operation.name == name);
  });
}

}  // namespace nidrello
