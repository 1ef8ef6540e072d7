#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.hpp"

namespace nidrello {

class Skeleton;

/// How a value gets from one key to the next.
struct Curve {
  enum class Kind : std::uint8_t { linear, stepped, bezier };

  Kind kind = Kind::linear;
  /// The handles of a Bézier curve from (0, 0) to (1, 1).
  Vec2 first{};
  Vec2 second{};

  /// The part of the way that is done after that part of the time.
  float operator()(float part) const;
};

template <typename Value>
struct Key {
  float time = 0;  ///< In seconds.
  Value value{};
  Curve curve;
};

/// At least one key, in order of time, for one bone or slot. Before the first it changes nothing.
template <typename Value>
struct Timeline {
  std::size_t target = 0;
  std::vector<Key<Value>> keys;
};

/// Offsets of the vertices, which count while the slot shows that attachment of that skin.
struct DeformTimeline : Timeline<std::vector<Vec2>> {
  std::size_t skin = 0;
  AttachmentKey attachment{};
};

/// Belongs to the skeleton data that it was read for, and to any copy of that data.
struct Animation {
  std::string name;
  float duration = 0;  ///< In seconds.

  std::vector<Timeline<Vec2>> translations;  ///< Added to the bone's setup position.
  std::vector<Timeline<float>> rotations;    ///< Added to its setup rotation.
  std::vector<Timeline<Vec2>> scales;        ///< Multiplied with its setup scale.
  std::vector<Timeline<Color>> colors;
  std::vector<Timeline<std::optional<AttachmentKey>>> attachments;
  std::vector<DeformTimeline> deforms;
  std::vector<Key<std::vector<std::size_t>>> draw_orders;
  std::vector<Key<EventData>> events;

  /// Moves the skeleton that part of the way (`weight`) from its pose to the one at `time`.
  void apply(Skeleton& skeleton, float time, float weight = 1) const;
};

}  // namespace nidrello
