#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace nidrello {

struct SoundDefinition {
  std::string_view name;
  std::string_view stem = name;  ///< Its file in "sfx/", without the ending.
  float volume = 1;
};

/// The takes of one voice or noise that a baby's animation can ask for.
struct EventSoundGroup {
  std::string_view name;
  std::vector<std::string_view> clips;
};

inline constexpr SoundDefinition button_click{"button_sound", "snd_generic"};

std::span<const SoundDefinition> sounds_def();
std::span<const EventSoundGroup> event_sound_groups();

}  // namespace nidrello
