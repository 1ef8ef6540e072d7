#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace asset_builder::sound {

constexpr int sample_rate = 44100;
constexpr double two_pi = 2 * std::numbers::pi;

/// Nothing is synthesised above this, which keeps clear of aliasing and of shrillness.
constexpr double highest_pitch = 15000;

using Samples = std::vector<float>;

/// One channel or two, of equal length.
using Clip = std::vector<Samples>;

inline std::size_t to_samples(double seconds) {
  return static_cast<std::size_t>(std::lround(seconds * sample_rate));
}

inline double to_seconds(std::size_t samples) {
  return static_cast<double>(samples) / sample_rate;
}

inline double from_decibels(double decibels) {
  return std::pow(10, decibels / 20);
}

inline double from_semitones(double semitones) {
  return std::exp2(semitones / 12);
}

/// The factor on each sample of something that fades by 60 dB in `seconds`.
inline double decay_factor(double seconds) {
  return from_decibels(-60 / (seconds * sample_rate));
}

/// Random numbers that are the same with every standard library.
class Dice {
 public:
  explicit Dice(std::seed_seq&& seed) : engine_(seed) {}

  /// From 0 to 1.
  double unit() { return static_cast<double>(engine_()) / std::mt19937::max(); }
  /// From -1 to 1.
  double swing() { return 2 * unit() - 1; }

 private:
  std::mt19937 engine_;
};

/// A smooth random line between -1 and 1, with `rate` turns a second.
class Wander {
 public:
  Wander(Dice& dice, double rate)
      : dice_(dice), step_(rate / sample_rate), from_(dice.swing()), to_(dice.swing()) {}

  double next() {
    if ((progress_ += step_) >= 1) {
      progress_ = 0;
      from_ = to_;
      to_ = dice_.swing();
    }
    return std::lerp(from_, to_, progress_ * progress_ * (3 - 2 * progress_));
  }

 private:
  Dice& dice_;
  double step_;
  double from_;
  double to_;
  double progress_ = 0;
};

/// A state-variable band-pass, which stays stable while it is swept. Its gain at the centre is 1.
class BandPass {
 public:
  void tune(double centre, double q) {
    slope_ = std::tan(std::numbers::pi * std::min(centre, highest_pitch) / sample_rate);
    damping_ = 1 / q;
  }

  double pass(double input) {
    const double band = (band_ + slope_ * (input - low_)) / (1 + slope_ * (slope_ + damping_));
    band_ = 2 * band - band_;
    low_ += 2 * slope_ * band;
    return band * damping_;
  }

 private:
  double slope_ = 0;
  double damping_ = 1;
  double band_ = 0;
  double low_ = 0;
};

}  // namespace asset_builder::sound
