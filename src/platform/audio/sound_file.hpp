#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/basics/time.hpp"

// .ogg and .caf files. Any thread may call these.
namespace nidrello::sound_file {

/// What every sound is decoded to: interleaved 16-bit samples.
inline constexpr int sample_rate = 44100;
inline constexpr int channels = 2;
using Samples = std::vector<std::int16_t>;

/// None when the file is absent or no sound.
std::optional<Duration> read_length(const std::string& path);

/// Empty when the file is damaged.
Samples decode(const std::string& path);

}  // namespace nidrello::sound_file
