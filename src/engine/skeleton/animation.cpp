/*
 * Poses a skeleton from an animation's keys at one time. Each timeline is looked up for the two
 * keys around that time, the key's curve turns elapsed time into progress, and the result is mixed
 * into the present pose by weight. Bones go first, then slots, where attachments must be set
 * before deforms because a deform counts only for the attachment on show.
 */
#include "engine/skeleton/animation.hpp"

#include <cmath>

#include "engine/skeleton/skeleton.hpp"

namespace nidrello {
namespace {

template <typename Value>
Value blend(const Value& from, const Value& to, float part) {
  // At 1 the goal is returned exactly, free of the rounding that the sum could bring.
  return part == 1 ? to : from + (to - from) * part;
}

Color blend(const Color& from, const Color& to, float part) {
  return {blend(from.r, to.r, part), blend(from.g, to.g, part), blend(from.b, to.b, part),
          blend(from.a, to.a, part)};
}

/// The values on either side of a time, and how far it is from the one to the other.
template <typename Value>
struct Between {
  const Value* from;
  const Value* to;
  float part;

  Value value() const { return blend(*from, *to, part); }
};

// Nothing before the first key, and the last value from the last key on. With keys at 0, 1 and 3
// and a time of 2, it gives the keys at 1 and 3 and passes (2 - 1) / (3 - 1) = 0.5 through the
// curve of the key at 1.
template <typename Value>
std::optional<Between<Value>> locate(const std::vector<Key<Value>>& keys, float time) {
  if (keys.empty() || time < keys.front().time) return std::nullopt;
  if (time >= keys.back().time) return Between<Value>{&keys.back().value, &keys.back().value, 1};
  // The first key strictly later than `time`, so the division below is never by zero, even where
  // keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key<Value>::time);
  const Key<Value>& key = *(next - 1);
  return Between<Value>{&key.value, &next->value,
                        key.curve((time - key.time) / (next->time - key.time))};
}

void apply_to_bones(const Animation& animation, Skeleton& skeleton, float time, float weight) {
  const std::vector<BoneData>& rests = skeleton.data().bones;
  for (const auto& [bone, keys] : animation.translations) {
    if (const auto at = locate(keys, time)) {
      Vec2& position = skeleton.bones[bone].pose.position;
      position = blend(position, rests[bone].setup.position + at->value(), weight);
    }
  }
  for (const auto& [bone, keys] : animation.rotations) {
    if (const auto at = locate(keys, time)) {
      float& rotation = skeleton.bones[bone].pose.rotation;
      // From 350 to a goal of 10 at weight 0.5, the remainder of -340 is 20, and the bone turns to
      // 360 rather than back to 180.
      const float goal = rests[bone].setup.rotation + at->value();
      // Keys may spin a bone right round, but a mix takes the short way.
      rotation = weight >= 1 ? goal : rotation + std::remainder(goal - rotation, 360.f) * weight;
    }
  }
  for (const auto& [bone, keys] : animation.scales) {
    if (const auto at = locate(keys, time)) {
      Vec2& scale = skeleton.bones[bone].pose.scale;
      scale = blend(scale, rests[bone].setup.scale * at->value(), weight);
    }
  }
}

void apply_to_slots(const Animation& animation, Skeleton& skeleton, float time, float weight) {
  for (const auto& [slot, keys] : animation.colors) {
    if (const auto at = locate(keys, time)) {
      skeleton.slots[slot].color = blend(skeleton.slots[slot].color, at->value(), weight);
    }
  }
  for (const auto& [slot, keys] : animation.attachments) {
    if (const auto at = locate(keys, time)) {
      // An attachment cannot be mixed: it switches at once whatever the weight, and holds until
      // the next key.
      skeleton.slots[slot].show(skeleton.find_attachment(*at->from));
    }
  }
  for (const DeformTimeline& timeline : animation.deforms) {
    Slot& slot = skeleton.slots[timeline.target];
    const auto at = locate(timeline.keys, time);
    if (!at || slot.attachment != skeleton.data().skins[timeline.skin].find(timeline.attachment)) {
      continue;
    }
    slot.deform.resize(at->from->size(), {0, 0});
    for (std::size_t i = 0; i < slot.deform.size(); ++i) {
      // The inner blend goes between the keys, the outer one from the slot's present offsets by
      // weight.
      slot.deform[i] = blend(slot.deform[i], blend((*at->from)[i], (*at->to)[i], at->part), weight);
    }
  }
  if (const auto at = locate(animation.draw_orders, time)) skeleton.draw_order = *at->from;
}

}  // namespace

float Curve::operator()(float part) const {
  if (kind == Kind::linear) return part;
  if (kind == Kind::stepped) return 0;
  const auto point = [&](float t) {
    const float u = 1 - t;
    return 3 * u * u * t * first + 3 * u * t * t * second + t * t * t * Vec2{1, 1};
  };
  float t = 0.5f;
  // Bisection in twelve steps, the last of them about 1e-4.
  float step = 0.25f;
  // Seeks the `t` whose x is `part`, going up when x falls short and down otherwise, which relies
  // on x rising with `t`.
  for (int halving = 0; halving < 12; ++halving, step /= 2) t += point(t).x < part ? step : -step;
  return point(t).y;
}

void Animation::apply(Skeleton& skeleton, float time, float weight) const {
  apply_to_bones(*this, skeleton, time, weight);
  apply_to_slots(*this, skeleton, time, weight);
}

}  // namespace nidrello
