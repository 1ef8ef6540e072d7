#pragma once

#include "engine/basics/geometry.hpp"

union SDL_Event;

namespace nidrello {

class Engine;

/// Tells the engine what an event of its window means: a touch, a key, going to the background,
/// coming back, or the end.
void deliver_event(const SDL_Event& event, Vec2 window_size, Engine& engine);

}  // namespace nidrello
