#pragma once

#include "core/game.hpp"

namespace nidrello::hub {

/// Every field is optional.
struct StarPresetOptions {
  bool destroy = false;  ///< Removes the effect, and does nothing else.
  bool stop = false;
  std::optional<float> x, y, r;
  Handle<Group> group;  ///< By default the stage, or where it is.
  std::function<void(ParticleType&)> properties;
  Handle<Node> target;
  Vec2 target_offset{};
  bool play = false;
  float emission_rate = 30;  ///< Of `stars`.
  bool one_shot = false;
  bool loop = false;  ///< Of `stars`, when it is first made.
};

// Three ready effects. Each is made at its first use and kept; the result is none after `destroy`.

/// A short burst that can follow a node.
Emitter* stars(Game& game, const StarPresetOptions& options = {});

/// A looping sparkle.
Emitter* progress_stars(Game& game, const StarPresetOptions& options = {});

/// A slow sparkle over the whole screen.
Emitter* winning_stars(Game& game, const StarPresetOptions& options = {});

/// How a burst of the three star pictures differs from the hub's own.
struct StarBurst {
  std::string suffix;  ///< Of the emitter's and the types' names.
  float velocity = 20;
  float fade_out_speed = -0.4f;
  EmissionShape shape = EmissionShape::ring;
  float radius = 100;
  Duration duration = 100ms;
};

Emitter& create_stars_emitter(Game& game, Group& parent, const StarBurst& burst = {});

}  // namespace nidrello::hub
