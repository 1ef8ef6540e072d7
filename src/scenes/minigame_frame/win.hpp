#pragma once

#include "core/widgets/buttons.hpp"
#include "scenes/minigame_frame/star_counter.hpp"

namespace nidrello {

/// A tick in the bottom right corner of `ui` that slides up from below the screen and chimes when
/// it is there; with `chime_first`, as it sets off. `pressed` runs at every press.
TickButton& slide_in_tick(Game& game, Group& ui, Callback pressed, bool chime_first = false,
                          Duration time = 300ms);

/// The end of an activity: confetti, a dim that takes every touch, a star for the counter if there
/// is one, and at last `leave`. All of it belongs to `ui`.
void celebrate(Game& game, Group& ui, const Handle<StarCounter>& counter, Callback leave);

}  // namespace nidrello
