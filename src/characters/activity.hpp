#pragma once

#include <array>
#include <string_view>

#include "core/scene_names.hpp"

namespace nidrello {

/// What a baby of the hub can wish for, by the number of its icon.
enum class Activity { care = 1, puzzles, doctor, dress_up, feeding, playroom };

struct ActivityInfo {
  Activity activity;
  std::string_view icon;   ///< The picture in the bubble.
  std::string_view group;  ///< The sequences that act the wish out.
  std::string_view scene;
  bool needs_playsuit;
};

inline constexpr std::array<ActivityInfo, 6> activities = {{
    {Activity::care, "care_mg.png", "care_mg", scene_names::care, false},
    {Activity::puzzles, "activities_mg.png", "activities_mg", scene_names::puzzle_chooser, true},
    {Activity::doctor, "docotor_mg.png", "doctor_mg", scene_names::doctor, false},
    {Activity::dress_up, "dress_up_mg.png", "dress_up_mg", scene_names::dress_up, false},
    {Activity::feeding, "feeding_mg.png", "feeding_mg", scene_names::feeding, true},
    {Activity::playroom, "playroom_mg.png", "playroom_mg", scene_names::playroom, true},
}};

constexpr const ActivityInfo& info_of(Activity activity) {
  return activities.at(static_cast<std::size_t>(activity) - 1);
}

}  // namespace nidrello
