/*
 * Turns one animation's JSON into timelines that refer to bones, slots, skins and events by index
 * or key. Members are dispatched by kind, each to a reader that resolves names against the
 * skeleton data, so that data must already hold whatever the animation mentions. All timelines
 * share one key reader, which checks the order of times and lengthens the animation as it goes. An
 * unknown kind, a bad key or a missing attachment throws.
 */
#include <functional>
#include <numeric>

#include "engine/skeleton/animation.hpp"
#include "engine/skeleton/reading.hpp"
#include "engine/skeleton/skeleton_reader.hpp"

namespace nidrello {
namespace {

using namespace skeleton_reading;

Curve to_curve(const Json& json) {
  if (json == "stepped") return {Curve::Kind::stepped};
  // Read at scale 1, since the handles are fractions of time and progress, not lengths.
  const std::vector<Vec2> handles = to_points(json, 1);
  if (handles.size() != 2) throw SkeletonError("a curve has four numbers");
  return {Curve::Kind::bezier, handles[0], handles[1]};
}

Vec2 pair_in(const Json& key) {
  return {key.at(1).get<float>(), key.at(2).get<float>()};
}

// Good for one animation: `read` moves the result out. It keeps a reference to the data, which
// must outlive it.
class AnimationReader {
 public:
  AnimationReader(const SkeletonData& data, float scale) : data_(data), scale_(scale) {}

  Animation read(const std::string& name, const Json& json) {
    animation_.name = name;
    for_each_member(json, [&](const std::string& kind, const Json& part) {
      if (kind == "bones") return for_each_member(part, bind(&AnimationReader::read_bone));
      if (kind == "slots") return for_each_member(part, bind(&AnimationReader::read_slot));
      if (kind == "deform") return for_each_member(part, bind(&AnimationReader::read_deforms));
      if (kind == "draw_order") return read_draw_orders(part);
      if (kind == "events") return read_events(part);
      throw SkeletonError("unknown kind of timeline");
    });
    // The move must be spelled out, as a member is not moved from by a plain return.
    return std::move(animation_);
  }

 private:
  using ReadMember = std::function<void(const std::string&, const Json&)>;

  ReadMember bind(void (AnimationReader::*member)(const std::string&, const Json&)) {
    return std::bind_front(member, this);
  }

  /// Each key is a list: its time, `width` values, and perhaps a curve.
  template <typename ToValue>
  auto read_keys(const Json& json, std::size_t width, ToValue to_value) {
    // The type of the values follows from what `to_value` returns; the call here is not evaluated.
    std::vector<Key<decltype(to_value(json))>> keys;
    keys.reserve(json.size());
    for (const Json& key : list_of(json)) {
      const float time = key.at(0);
      // Times start at 0 or later and may repeat: 0, 0.5, 0.5 passes, while 0.5, 0.4 throws. The
      // lookup during play searches by halves and needs this order.
      if (time < (keys.empty() ? 0 : keys.back().time)) throw SkeletonError("keys out of order");
      // One item beyond the time and the values is the curve. With a width of 2, a list of three
      // items is linear, and a fourth item is read as its curve.
      keys.push_back(
          {time, to_value(key), key.size() > width + 1 ? to_curve(key.back()) : Curve{}});
      // The duration is the latest key time over all timelines, those of events and draw orders
      // included.
      animation_.duration = std::max(animation_.duration, time);
    }
    return keys;
  }

  void read_bone(const std::string& name, const Json& timelines) {
    const std::size_t bone = require(data_.bones, "Bone", name);
    for_each_member(timelines, [&](const std::string& kind, const Json& keys) {
      if (kind == "translate") {
        // Offsets are lengths and take the skeleton's scale; angles and scale factors below do
        // not.
        const auto offset = [&](const Json& key) { return pair_in(key) * scale_; };
        animation_.translations.push_back({bone, read_keys(keys, 2, offset)});
      } else if (kind == "rotate") {
        const auto angle = [](const Json& key) { return key.at(1).get<float>(); };
        animation_.rotations.push_back({bone, read_keys(keys, 1, angle)});
      } else if (kind == "scale") {
        animation_.scales.push_back({bone, read_keys(keys, 2, pair_in)});
      } else {
        throw SkeletonError("unknown kind of timeline");
      }
    });
  }

  void read_slot(const std::string& name, const Json& timelines) {
    const std::size_t slot = require(data_.slots, "Slot", name);
    for_each_member(timelines, [&](const std::string& kind, const Json& keys) {
      if (kind == "attachment") {
        const auto attachment = [&](const Json& key) {
          // A null name is kept as a key with no attachment, not skipped, so that it takes over
          // from the key before.
          return key.at(1).is_null() ? std::nullopt : std::optional(require_key(slot, key[1]));
        };
        animation_.attachments.push_back({slot, read_keys(keys, 1, attachment)});
      } else if (kind == "color") {
        const auto color = [](const Json& key) { return to_color(key.at(1)); };
        animation_.colors.push_back({slot, read_keys(keys, 1, color)});
      } else {
        throw SkeletonError("unknown kind of timeline");
      }
    });
  }

  void read_deforms(const std::string& skin_name, const Json& slots) {
    const std::size_t skin_index = require(data_.skins, "Skin", skin_name);
    const Skin& skin = data_.skins[skin_index];
    for_each_member(slots, [&](const std::string& slot_name, const Json& attachments) {
      const std::size_t slot = require(data_.slots, "Slot", slot_name);
      for_each_member(attachments, [&](const std::string& name, const Json& keys) {
        const AttachmentKey attachment_key = require_key(slot, name);
        // The name may be known for the slot and yet be absent from this skin, so both are
        // checked.
        const Attachment* attachment = skin.find(attachment_key);
        if (!attachment) throw SkeletonError("Attachment not found: " + name);
        const auto offsets = [&](const Json& key) {
          std::vector<Vec2> points = to_points(key.at(1), scale_);
          if (points.size() > attachment->vertices.size()) throw SkeletonError("too many offsets");
          // Offsets left out at the end count as zero: two given for an attachment of four
          // vertices leave the last two in place. This gives all keys of the timeline the same
          // size, which blending one into the next relies on.
          points.resize(attachment->vertices.size(), {0, 0});
          return points;
        };
        animation_.deforms.push_back(
            {{slot, read_keys(keys, 1, offsets)}, skin_index, attachment_key});
      });
    });
  }

  /// A key moves some slots forward or back by so many places, one after another.
  void read_draw_orders(const Json& keys) {
    animation_.draw_orders = read_keys(keys, 1, [&](const Json& key) {
      // Each key starts from the order of the slots in the data, not from the key before it.
      std::vector<std::size_t> order(data_.slots.size());
      std::iota(order.begin(), order.end(), 0);
      for_each_member(key.at(1), [&](const std::string& name, const Json& places) {
        const std::size_t slot = require(data_.slots, "Slot", name);
        const auto from = std::ranges::find(order, slot);
        // The slot is sought where the earlier moves of this key have left it. In the order 0, 1,
        // 2, 3, moving slot 0 by 2 gives 1, 2, 0, 3.
        const auto to = from - order.begin() + places.get<int>();
        if (to < 0 || to >= std::ssize(order)) throw SkeletonError("moved out of the order");
        // `to` is worked out before this, because erasing invalidates `from`. The list is then one
        // shorter, so the highest `to` allowed inserts at its end.
        order.erase(from);
        order.insert(order.begin() + to, slot);
      });
      return order;
    });
  }

  void read_events(const Json& keys) {
    animation_.events = read_keys(keys, 1, [&](const Json& key) {
      const Json& json = key.at(1);
      // The event must be declared in the data; its own number and text stand in for those that
      // the key leaves out.
      const EventData& usual = data_.events[require(data_.events, "Event", json.at("name"))];
      return EventData{usual.name, json.value("int", usual.int_value),
                       json.value("string", usual.string_value)};
    });
  }

  AttachmentKey require_key(std::size_t slot, const std::string& name) const {
    if (const auto key = data_.find_key(slot, name)) return *key;
    throw SkeletonError("Attachment not found: " + name);
  }

  const SkeletonData& data_;
  float scale_;
  Animation animation_;
};

}  // namespace

void SkeletonReader::read_animation(const Json& json, const std::string& name, SkeletonData& data,
                                    const std::string& file) const {
  // A fresh reader for each animation, which joins the list only after it has been read whole.
  data.animations.push_back(within(file + ": " + name, [&] {
    return std::make_shared<const Animation>(AnimationReader(data, scale).read(name, json));
  }));
}

}  // namespace nidrello
