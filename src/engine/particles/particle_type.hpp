#pragma once

#include <optional>
#include <string>

#include "engine/display/group.hpp"

namespace nidrello {

enum class EmissionShape { point, line, disc, ring };

/// How one kind of particle is born, moves and fades. Speeds are per second, and a variation adds
/// up to that much; but the direction's is the whole width of the fan.
struct ParticleType {
  enum class Orientation { upright, along_travel, emitter };

  std::string image;
  Vec2 size{32, 32};

  float velocity_start = 0;
  float velocity_variation = 0;
  float velocity_change = 0;
  float direction_variation = 0;
  float weight = 0;  ///< Gravity; 1 is a brisk fall.

  float alpha_start = 1;
  float alpha_variation = 0;
  float fade_in_speed = 0;
  float fade_out_speed = 0;  ///< Negative.
  Duration fade_out_delay{};

  float scale_start = 1;
  float scale_variation = 0;
  float scale_max = 10;
  float scale_in_speed = 0;
  float scale_out_speed = 0;  ///< Negative.
  std::optional<Duration> scale_out_delay;

  float rotation_variation = 0;
  float rotation_change = 0;
  Orientation orientation = Orientation::upright;

  EmissionShape emission_shape = EmissionShape::point;  ///< A line lies across the direction.
  float emission_radius = 0;

  Duration life_time = 3000ms;
  bool kill_outside_screen = true;
  std::optional<Rect> draw_area;  ///< On the stage: what counts as the screen for that.
  Blend blend = Blend::normal;

  /// Where the particles live; by default beside their emitter, in its parent.
  Handle<Group> group;
};

}  // namespace nidrello
