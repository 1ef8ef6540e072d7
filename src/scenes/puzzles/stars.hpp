#pragma once

#include "core/game.hpp"

namespace nidrello::puzzles {

/// A wide shower of stars for a right move, which lasts for `emission` after each start.
Emitter& add_puzzle_stars(Game& game, Group& layer, Duration emission);

/// A tight burst where a cover was.
void burst_tile_stars(Game& game, Group& layer, Vec2 point);

}  // namespace nidrello::puzzles
