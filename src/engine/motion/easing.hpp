#pragma once

namespace nidrello {

enum class Easing {
  // clang-format off
  linear,
  in_sine, out_sine, in_out_sine,
  in_quad, out_quad, in_out_quad,
  in_cubic, out_cubic, in_out_cubic,
  in_expo, out_expo, in_out_expo,
  in_back, out_back, in_out_back,
  in_elastic, out_elastic, in_out_elastic,
  in_bounce, out_bounce, in_out_bounce,
  // clang-format on
};

/// The progress at the time `t`; exactly 0 at 0 and 1 at 1.
float ease(Easing easing, float t);

}  // namespace nidrello
