#pragma once

#include "engine/particles/particles.hpp"

namespace nidrello::care {

// Each gives a looping emitter in `group`, which is yet to be placed and started.

/// Soap bubbles, `rate` a second, blown towards `rotation`.
Emitter& create_teeth_bubbles(Particles& particles, Group& group, float rotation, float rate);
void remove_teeth_bubbles(Particles& particles);

/// The whiff of a full diaper.
Emitter& create_poop_particles(Particles& particles, Group& group);

/// Puffs of baby powder.
Emitter& create_powder_particles(Particles& particles, Group& group);
inline constexpr const char* powder_emitter = "PowderEmitter";

}  // namespace nidrello::care
