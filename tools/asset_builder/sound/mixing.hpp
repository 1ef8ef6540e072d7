#pragma once

#include "asset_builder/sound/signal.hpp"

namespace asset_builder::sound {

/// Adds `layer` to `mix`, which grows in length and channels as needed.
void mix_in(Clip& mix, const Clip& layer, std::size_t start, double gain);

/// The root mean square of the loudest tenth of a second, leaving out the bass that a tablet's
/// loudspeaker cannot play.
double loudness(const Clip& clip);

double peak(const Clip& clip);

void amplify(Clip& clip, double gain);

void fade_edges(Samples& samples, double attack, double release);

/// Adds the short echo of a small furnished room.
void add_room(Clip& clip, double amount);

/// Takes out any offset and the rumble below hearing.
void remove_rumble(Clip& clip);

/// Cuts off the end from where it has died away.
void trim_tail(Clip& clip);

/// Lays what rings on past `length` over the start, so that the clip repeats without a seam.
void fold_into_loop(Clip& clip, std::size_t length);

void fold_to_mono(Clip& clip);

}  // namespace asset_builder::sound
