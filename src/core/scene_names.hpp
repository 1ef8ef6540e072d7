/*
 * Gives every scene a compile-time name and gathers the same constants in one array, so that code
 * can refer to one scene or walk over the whole set. Nothing ties the array to the constants: a
 * new scene has to be added in both places.
 */
#pragma once

#include <string_view>

namespace nidrello::scene_names {

inline constexpr std::string_view menu = "menu";
// The text is not always the identifier with a prefix: this one, `puzzle_chooser` and
// `memory_pairs` differ altogether, so take the constant's value and never build a name from its
// identifier.
inline constexpr std::string_view hub = "kindergarden";
inline constexpr std::string_view care = "minigame_care";
inline constexpr std::string_view diaper_closeup = "minigame_diaper_closeup";
inline constexpr std::string_view feeding = "minigame_feeding";
inline constexpr std::string_view feeding_closeup = "minigame_feeding_closeup";
inline constexpr std::string_view doctor = "minigame_doctor";
inline constexpr std::string_view dress_up = "minigame_dress_up";
inline constexpr std::string_view playroom = "minigame_playroom";
inline constexpr std::string_view playroom_closeup = "minigame_playroom_closeup";
inline constexpr std::string_view puzzle_chooser = "select_activities_minigame";
inline constexpr std::string_view block_puzzle = "minigame_block_puzzle";
inline constexpr std::string_view missing_piece = "minigame_missing_piece";
inline constexpr std::string_view sudoku = "minigame_sudoku";
inline constexpr std::string_view memory_pairs = "minigame_mark_objects";

/// Every scene of the game, the menu first.
inline constexpr std::string_view all[] = {
    menu,          hub,      care,        diaper_closeup,   feeding,        feeding_closeup,
    doctor,        dress_up, playroom,    playroom_closeup, puzzle_chooser, block_puzzle,
    missing_piece, sudoku,   memory_pairs};

}  // namespace nidrello::scene_names
