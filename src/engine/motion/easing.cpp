/*
 * Maps progress from 0 to 1 onto an easing curve. One "in" curve per family is stored, and `ease`
 * derives the "out" and "in-out" forms by mirroring it.
 */
#include "engine/motion/easing.hpp"

#include <cmath>
#include <numbers>

namespace nidrello {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

float bounce_out(float t) {
  const auto arc = [t](float middle, float base) {
    // A parabola with its lowest point, `base`, at `middle` / 2.75. As 7.5625 is 2.75 squared,
    // neighbouring arcs meet at 1.
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + base;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

// The "in" curve of each family, in the enumeration's order; the other two follow by symmetry.
constexpr float (*in_curves[])(float) = {
    [](float t) { return 1 - std::cos(t * pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * pi / 0.3f); },
    [](float t) { return 1 - bounce_out(1 - t); },
};

}  // namespace

float ease(Easing easing, float t) {
  // Fixes the ends exactly, as some curves miss them: exp2(-10) is about 0.001, not 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (easing == Easing::linear) return t;

  // Relies on linear being 0, then in, out and in-out for each family. Value 5 gives index 4:
  // curve 1, t * t, mirrored, so 0.5 gives 0.75.
  const int index = static_cast<int>(easing) - 1;
  const auto in = in_curves[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    // Each half is the curve at half size: with t * t, 0.25 gives 0.125 and 0.75 gives 0.875.
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
  }
}

}  // namespace nidrello
