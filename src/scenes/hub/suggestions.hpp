#pragma once

#include <array>
#include <functional>
#include <optional>

#include "characters/activity.hpp"
#include "core/baby_record.hpp"
#include "engine/basics/random.hpp"

namespace nidrello::hub {

inline constexpr std::size_t slot_count = 4;

/// How often each activity has been suggested, in the order of their icons.
using Occurrences = std::array<int, activities.size()>;

/// Four babies in diapers, no two with the same eyes or the same hair.
std::array<BabyRecord, slot_count> random_looks(Random& random);

/// What each baby wishes for: three or four different activities, which are counted. When the most
/// suggested one is drawn and the least suggested is not, that one takes its place, and the one
/// that gave way counts from 1 again. `note` hears of the balancing.
std::array<std::optional<Activity>, slot_count> draw_suggestions(
    Random& random, Occurrences& occurrences,
    const std::function<void(std::string_view)>& note = [](std::string_view) {});

}  // namespace nidrello::hub
