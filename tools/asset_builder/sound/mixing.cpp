/*
 * Adds clips together, measures them and shapes them as a whole. Most functions change the clip in
 * place and treat its channels alike, so that they stay equally long. mix_in does the adding for
 * add_room and fold_to_mono too, and high_passed serves both loudness and remove_rumble.
 */
#include "asset_builder/sound/mixing.hpp"

#include <algorithm>

namespace asset_builder::sound {
namespace {

// A slow average follows the signal and is taken away from it, which leaves what changes faster
// than the corner.
Samples high_passed(Samples samples, double corner) {
  const double pace = two_pi * corner / sample_rate;
  double low = 0;
  for (float& sample : samples) {
    low += pace * (sample - low);
    sample -= low;
  }
  return samples;
}

/// Schroeder's reverberator: parallel damped combs, then all-passes that smear their echoes.
Samples echo_of(const Samples& dry, double seconds) {
  Samples wet(dry.size());
  for (const std::size_t delay : {743, 887, 1013, 1171, 1327, 1493}) {
    // The loss in one trip round the comb, chosen so that combs of any delay die away together.
    // Over 0.45 seconds, a delay of 743 loses about 2.2 dB a trip and one of 1493 about 4.5 dB.
    const double feedback = std::pow(decay_factor(seconds), delay);
    Samples comb = dry;
    double dulled = 0;
    for (std::size_t i = delay; i < dry.size(); ++i) {
      dulled += 0.55 * (comb[i - delay] - dulled);
      comb[i] += feedback * dulled;
      wet[i] += dulled / 3;
    }
  }
  for (const std::size_t delay : {347, 113, 41}) {
    // The all-pass needs the old value at i - delay as well as the new one, which has by then
    // replaced it in wet.
    const Samples input = wet;
    for (std::size_t i = 0; i < wet.size(); ++i) {
      wet[i] = -0.6 * input[i] + (i < delay ? 0 : input[i - delay] + 0.6 * wet[i - delay]);
    }
  }
  return wet;
}

}  // namespace

// A mix that gains a channel copies its first one, so earlier mono sound stays in the middle. A
// mono layer goes into every channel of the mix, since c % 1 is 0.
void mix_in(Clip& mix, const Clip& layer, std::size_t start, double gain) {
  while (mix.size() < layer.size()) mix.push_back(mix.empty() ? Samples() : mix.front());
  for (std::size_t c = 0; c < mix.size(); ++c) {
    const Samples& samples = layer[c % layer.size()];
    mix[c].resize(std::max(mix[c].size(), start + samples.size()));
    for (std::size_t i = 0; i < samples.size(); ++i) mix[c][start + i] += gain * samples[i];
  }
}

// Keeps a running sum of squares over the window and returns the result for the loudest channel.
// The divisor is the full window even for a shorter clip, so a brief click counts as quieter than
// a long sound of the same height.
double loudness(const Clip& clip) {
  const std::size_t window = to_samples(0.1);
  double most = 0;
  for (const Samples& channel : clip) {
    const Samples heard = high_passed(channel, 180);
    double energy = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
      energy += heard[i] * heard[i];
      if (i >= window) energy -= heard[i - window] * heard[i - window];
      most = std::max(most, energy);
    }
  }
  return std::sqrt(most / static_cast<double>(window));
}

double peak(const Clip& clip) {
  float most = 0;
  for (const Samples& channel : clip) {
    for (const float sample : channel) most = std::max(most, std::abs(sample));
  }
  return most;
}

void amplify(Clip& clip, double gain) {
  for (Samples& channel : clip) {
    for (float& sample : channel) sample *= gain;
  }
}

// Each edge follows half a cosine from exactly 0: an attack of 0.001 seconds is 44 samples, with
// sample 22 at half. A time of 0 leaves the edge alone.
void fade_edges(Samples& samples, double attack, double release) {
  const auto fade = [&](auto sample, std::size_t count) {
    for (std::size_t i = 0; i < std::min(count, samples.size()); ++i, ++sample) {
      *sample *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / count);
    }
  };
  fade(samples.begin(), to_samples(attack));
  fade(samples.rbegin(), to_samples(release));
}

void add_room(Clip& clip, double amount) {
  constexpr double seconds = 0.45;
  // echo_of returns as many samples as it gets, so the room for the tail has to be added first.
  for (Samples& channel : clip) channel.resize(channel.size() + to_samples(seconds));
  Clip echo;
  for (const Samples& channel : clip) echo.push_back(echo_of(channel, seconds));
  mix_in(clip, echo, 0, amount);
}

void remove_rumble(Clip& clip) {
  for (Samples& channel : clip) channel = high_passed(std::move(channel), 30);
}

void trim_tail(Clip& clip) {
  const double floor = peak(clip) * from_decibels(-50);
  const auto is_heard = [&](float sample) { return std::abs(sample) > floor; };
  std::ptrdiff_t length = 0;
  for (const Samples& channel : clip) {
    // The longest channel decides for all. If the last sample heard is at index 99, the distance
    // to rend is 100, the length to keep. A silent clip ends up empty.
    length =
        std::max(length, channel.rend() - std::find_if(channel.rbegin(), channel.rend(), is_heard));
  }
  for (Samples& channel : clip) channel.resize(length);
}

// The length must be above 0. A long tail wraps more than once: with length 100, sample 230 is
// added to sample 30. A shorter channel is filled up with silence.
void fold_into_loop(Clip& clip, std::size_t length) {
  for (Samples& channel : clip) {
    for (std::size_t i = length; i < channel.size(); ++i) channel[i % length] += channel[i];
    channel.resize(length);
  }
}

void fold_to_mono(Clip& clip) {
  Clip mono;
  for (const Samples& channel : clip) mix_in(mono, {channel}, 0, 1.0 / clip.size());
  clip = std::move(mono);
}

}  // namespace asset_builder::sound
