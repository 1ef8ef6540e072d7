#include "core/settings.hpp"

namespace nidrello {

std::optional<Target> parse_target(std::string_view name) {
  if (name == "vastrelo") return Target::vastrelo;
  if (name == "play") return Target::play;
  if (name == "amazon") return Target::amazon;
  if (name == "itunes") return Target::itunes;
  if (name == "windows") return Target::windows;
  return std::nullopt;
}

}  // namespace nidrello
