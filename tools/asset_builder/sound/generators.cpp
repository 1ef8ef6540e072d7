/*
 * Makes the raw samples of three kinds of sound from the settings of a recipe's line. tone adds up
 * sines, noise filters random samples, and grains scatters short rings through add_grain. Settings
 * are read before the sample loop, while the curves are evaluated as time goes on. Random numbers
 * come from the take's shared dice, so changing the number or order of draws changes this sound
 * and those made after it.
 */
#include "asset_builder/sound/generators.hpp"

#include <stdexcept>

namespace asset_builder::sound {
namespace {

struct Partial {
  double ratio;
  double level;
  double fading;
};

// The fading is a factor per sample. Ratio 1 gives a factor of 1 and keeps its level, while ratio
// 3 with damping 5 falls as exp(-10t), to about 37% after 0.1 seconds.
std::vector<Partial> read_partials(Line& line) {
  // As in a struck bar or glass, the higher a partial the sooner it is gone.
  const double damping = line.number("damping", 0);
  std::vector<Partial> partials;
  for (const std::string& partial : split(line.text("partials", "1:1"), ',')) {
    const std::vector<std::string> fields = split(partial, ':');
    if (fields.size() != 2) throw std::runtime_error("a partial is written ratio:level");
    const double ratio = to_value(fields[0]);
    partials.push_back(
        {ratio, to_value(fields[1]), std::exp(-damping * (ratio - 1) / sample_rate)});
  }
  return partials;
}

// Adds to what is there, so grains may overlap. The level falls by 60 dB and the pitch climbs by
// rise semitones over the whole ring; the grain ends early at the end of the samples or on
// reaching highest_pitch.
void add_grain(Samples& samples, std::size_t start, double pitch, double level, double ring,
               double rise) {
  const std::size_t length = to_samples(ring);
  const double fading = decay_factor(ring);
  const double glide = from_semitones(rise / static_cast<double>(length));
  double phase = 0;
  for (std::size_t i = 0; i < length && start + i < samples.size() && pitch < highest_pitch; ++i) {
    // Swelling over the first cycle takes the click off the start.
    samples[start + i] += level * std::min(phase, 1.0) * std::sin(two_pi * phase);
    phase += pitch / sample_rate;
    pitch *= glide;
    level *= fading;
  }
}

}  // namespace

Samples tone(const Take& take) {
  const Curve pitch = take.curve("pitch");
  const Curve vibrato = take.curve("vibrato", "0");
  const double vibrato_rate = take.line.number("rate", 6);
  std::vector<Partial> partials = read_partials(take.line);

  Samples samples(to_samples(take.length));
  // Counted in cycles and summed from the momentary frequency, so a glide causes no jump in the
  // wave. It is not wrapped at 1, because a partial with a ratio such as 2.7 would jump there.
  double phase = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = to_seconds(i);
    const double frequency =
        take.tuning * pitch.at(time) *
        from_semitones(vibrato.at(time) * std::sin(two_pi * vibrato_rate * time));
    for (Partial& partial : partials) {
      if (frequency * partial.ratio < highest_pitch) {
        samples[i] += partial.level * std::sin(two_pi * phase * partial.ratio);
      }
      partial.level *= partial.fading;
    }
    phase += frequency / sample_rate;
  }
  return samples;
}

Samples noise(const Take& take) {
  const Curve band = take.curve("band");
  const double q = take.line.number("q", 1);

  Samples samples(to_samples(take.length));
  // Two filters in series cut more steeply on both sides of the band than one would.
  BandPass first, second;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double centre = take.tuning * band.at(to_seconds(i));
    first.tune(centre, q);
    second.tune(centre, q);
    // A higher band is wider, and would otherwise be louder.
    samples[i] = second.pass(first.pass(take.dice.swing())) / std::sqrt(centre);
  }
  return samples;
}

Samples grains(const Take& take) {
  const Curve density = take.curve("density");
  const Curve pitch = take.curve("pitch");
  const double spread = take.line.number("spread", 6);
  const double ring = take.line.seconds("ring", 0.01);
  const double rise = take.line.number("rise", 0);

  Samples samples(to_samples(take.length));
  // Counting down to the next grain, unlike a throw for each sample, leaves no long gaps.
  double wait = 0;
  // The wait is measured in expected grains and drawn from 0 to 2, so it averages 1 and density is
  // the mean number of grains a second. At a density of 441 each sample takes off 0.01, so a draw
  // of 1 lasts about 100 samples. A density of 0 starts nothing.
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = to_seconds(i);
    if ((wait -= density.at(time) / sample_rate) >= 0) continue;
    wait = 2 * take.dice.unit();
    // A larger grain is both lower and longer: with spread 6 and a swing of 1 the size is 1.41,
    // which divides the pitch and multiplies the ring.
    const double size = from_semitones(spread * take.dice.swing());
    const double level = from_decibels(-14 * take.dice.unit());
    add_grain(samples, i, take.tuning * pitch.at(time) / size, level, ring * size, rise);
  }
  return samples;
}

}  // namespace asset_builder::sound
