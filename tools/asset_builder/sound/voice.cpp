#include <algorithm>
#include <array>
#include <complex>
#include <stdexcept>
#include <utility>

#include "asset_builder/sound/generators.hpp"

namespace asset_builder::sound {
namespace {

using Complex = std::complex<double>;

/// A position of the mouth: its resonances in hertz, and how much sound it lets out.
struct Shape {
  std::string_view name;
  double first, second, third;
  double opening;
};

// A baby's vocal tract is about half as long as an adult's, so its formants lie far higher.
constexpr Shape shapes[] = {
    {"a", 1150, 1800, 3900, 1},   {"ae", 1050, 2400, 3900, 1},  {"e", 720, 2750, 3900, 0.9},
    {"i", 450, 3250, 4200, 0.7},  {"o", 720, 1200, 3800, 0.9},  {"u", 480, 1050, 3700, 0.7},
    {"uh", 820, 1850, 3900, 0.9}, {"w", 400, 850, 3600, 0.35},  {"y", 380, 3300, 4300, 0.4},
    {"l", 480, 1900, 4200, 0.45}, {"m", 330, 1350, 3200, 0.45}, {"n", 330, 2200, 3600, 0.45},
    {"b", 300, 1100, 3300, 0.03}, {"d", 300, 2600, 4100, 0.03}, {"g", 300, 2100, 2900, 0.03},
};

constexpr double fourth_formant = 5300;
constexpr double bandwidths[] = {190, 230, 330, 450};

using Formants = std::array<double, 4>;
using Harmonics = std::array<Complex, 22>;

/// The mouth moves once in so many samples.
constexpr std::size_t block = 32;

Curve mouth_curve(const Take& take, double Shape::*feature) {
  return {take.line.text("mouth"), take.length, [feature](std::string_view name) {
            const auto* shape = std::ranges::find(shapes, name, &Shape::name);
            if (shape == std::end(shapes)) {
              throw std::runtime_error("there is no mouth shape " + std::string(name));
            }
            return shape->*feature;
          }};
}

/// The buzz of the vocal folds as it leaves the mouth. Its power is always 1: at a baby's pitch
/// the harmonics are so far apart that one of them meeting a formant would boom.
Harmonics filter_buzz(double pitch, const Formants& formants, double effort) {
  Harmonics harmonics;
  double power = 0;
  for (std::size_t k = 0; k < harmonics.size(); ++k) {
    const double number = static_cast<double>(k + 1);
    const double frequency = pitch * number;
    Complex response = frequency < highest_pitch ? std::pow(number, effort - 1.9) : 0;
    // Stands in for the formants above the fourth, whose skirts lift the upper ones.
    response *= 1 + std::pow(frequency / 2200, 2);
    for (std::size_t f = 0; f < formants.size(); ++f) {
      const double square = formants[f] * formants[f];
      response *= square / Complex(square - frequency * frequency, frequency * bandwidths[f]);
    }
    harmonics[k] = response;
    power += std::norm(response);
  }
  for (Complex& harmonic : harmonics) harmonic /= std::sqrt(power);
  return harmonics;
}

/// Air through the same resonances, at about the power of the buzz.
class Breath {
 public:
  void shape(const Formants& formants) {
    for (std::size_t f = 0; f < formants.size(); ++f) {
      filters_[f].tune(formants[f], formants[f] / (1.3 * bandwidths[f]));
    }
    softener_.tune(2000, 0.5);
  }

  double next(Dice& dice) {
    constexpr double weights[] = {6, -5, 3, -1.5};
    const double air = softener_.pass(dice.swing());
    double sum = 0;
    for (std::size_t f = 0; f < filters_.size(); ++f) sum += weights[f] * filters_[f].pass(air);
    return sum;
  }

 private:
  std::array<BandPass, 4> filters_;
  BandPass softener_;
};

/// Muscles need a moment to follow, which rounds the corners of a curve.
class Muscle {
 public:
  Muscle(Curve curve, double lag)
      : curve_(std::move(curve)), pace_(to_seconds(block) / lag), value_(curve_.at(0)) {}

  double follow(double time) { return value_ += pace_ * (curve_.at(time) - value_); }

 private:
  Curve curve_;
  double pace_;
  double value_;
};

}  // namespace

Samples voice(const Take& take) {
  Muscle melody(take.curve("pitch", "450"), 0.018);
  Muscle first(mouth_curve(take, &Shape::first), 0.008);
  Muscle second(mouth_curve(take, &Shape::second), 0.012);
  Muscle third(mouth_curve(take, &Shape::third), 0.012);
  const Curve opening = mouth_curve(take, &Shape::opening);
  const Curve breathiness = take.curve("breath", "0.1");
  const Curve effort = take.curve("effort", "0.5");
  const Curve rasp = take.curve("rasp", "0");
  const Curve vibrato = take.curve("vibrato", "0");
  const double vibrato_rate = take.line.number("rate", 6);

  // No child holds a note: the pitch drifts and jitters, and the level shimmers.
  Wander drift(take.dice, 11), jitter(take.dice, 170), shimmer(take.dice, 70);
  Breath breath;
  Harmonics from{}, to{};
  double pitch = 0;
  double phase = 0;

  Samples samples(to_samples(take.length));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = to_seconds(i);
    if (i % block == 0) {
      const Formants formants{first.follow(time), second.follow(time), third.follow(time),
                              fourth_formant};
      pitch = take.tuning * melody.follow(time) *
              from_semitones(vibrato.at(time) * std::sin(two_pi * vibrato_rate * time));
      from = std::exchange(to, filter_buzz(pitch, formants, effort.at(time)));
      breath.shape(formants);
    }
    phase += pitch * (1 + 0.014 * drift.next() + 0.009 * jitter.next()) / sample_rate;

    const double blend = static_cast<double>(i % block) / block;
    const Complex turn = std::polar(1.0, two_pi * phase);
    Complex wave = 1;
    double buzz = 0;
    for (std::size_t k = 0; k < to.size(); ++k) {
      wave *= turn;
      buzz += ((from[k] + (to[k] - from[k]) * blend) * wave).imag();
    }
    // A strained voice makes every other pulse weaker, and air escapes while the folds are open.
    buzz *= 1 + 0.1 * shimmer.next() + rasp.at(time) * std::sin(two_pi * phase / 2);
    const double air = breathiness.at(time);
    const double puff = breath.next(take.dice) * (1 + 0.7 * (1 - air) * turn.real());
    samples[i] = opening.at(time) * ((1 - air) * buzz + air * std::sqrt(air) * puff);
  }
  return samples;
}

}  // namespace asset_builder::sound
