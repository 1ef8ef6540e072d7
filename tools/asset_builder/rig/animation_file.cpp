/*
 * Turns animation scripts into JSON files of keyframes, and writes the two animation tables with
 * them. Each script is performed into frames once, and to_json then writes those frames for every
 * variant. On the way keys_of thins each bone's motion to the samples that straight lines between
 * keys cannot replace, within a tolerance. Slots get a key when their drawing changes, and cues
 * become events.
 */
#include "asset_builder/rig/animation_file.hpp"

#include <algorithm>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "asset_builder/rig/animation_tables.hpp"
#include "asset_builder/rig/performance.hpp"

namespace asset_builder::rig {
namespace {

using nlohmann::json;

struct Sample {
  double time;
  Point value;
};

using Samples = std::vector<Sample>;

/// Adds the samples after `first` and up to `last` that straight lines cannot do without.
void keep_corners(const Samples& samples, std::size_t first, std::size_t last, double tolerance,
                  Samples& kept) {
  const Sample& from = samples[first];
  const Sample& to = samples[last];
  std::size_t corner = first;
  // Starting from the tolerance means that only a sample further off than that can become a
  // corner.
  double worst = tolerance;
  for (std::size_t i = first + 1; i < last; ++i) {
    // The value expected on the straight line: from 0 at time 0 to 10 at time 2, a sample at 0.5
    // should be 2.5, so a value of 4 is off by 1.5. Times must rise from frame to frame, or this
    // divides by zero.
    const double part = (samples[i].time - from.time) / (to.time - from.time);
    const double error =
        glm::distance(samples[i].value, from.value + (to.value - from.value) * part);
    if (error > worst) std::tie(worst, corner) = std::pair(error, i);
  }
  // Only the end is added, because the caller already has the start among the kept samples.
  if (corner == first) return kept.push_back(to);
  // The first half ends by adding the corner and the second by adding `last`, so the keys come out
  // in order of time and without repeats.
  keep_corners(samples, first, corner, tolerance, kept);
  keep_corners(samples, corner, last, tolerance, kept);
}

// Needs at least one frame. The first sample is put in by hand and keep_corners adds at least the
// last, so there are two keys or more to compare below. Dropping an unchanged last key still
// leaves the first, so a bone that does not move keeps its one key.
template <typename Pick>
Samples keys_of(const std::vector<Frame>& frames, std::size_t bone, double tolerance, Pick pick) {
  Samples samples;
  for (const Frame& frame : frames) samples.push_back({frame.time, pick(frame.bones[bone])});
  Samples kept = {samples.front()};
  keep_corners(samples, 0, samples.size() - 1, tolerance, kept);
  // The first bone keeps its last key, which gives even a still ending its length.
  if (bone > 0 && glm::distance(kept.back().value, kept[kept.size() - 2].value) < 1e-6) {
    kept.pop_back();
  }
  return kept;
}

json bone_timelines(const std::vector<Frame>& frames, std::size_t bone, const Variant& variant) {
  const auto shift = [](const BonePose& pose) { return pose.shift; };
  // The angle travels as a point with y at 0, so that keys_of can measure it like the others.
  const auto turn = [](const BonePose& pose) { return Point{pose.turn, 0}; };
  // A hidden bone is written as one of scale zero.
  const auto scale = [](const BonePose& pose) { return pose.shown ? pose.scale : Point{0, 0}; };

  json timelines;
  for (const auto& [time, value] : keys_of(frames, bone, 0.06, shift)) {
    const Point in_file = variant.to_file(value);
    timelines["translate"].push_back(
        {rounded(time, 1000), rounded(in_file.x, 10), rounded(in_file.y, 10)});
  }
  for (const auto& [time, value] : keys_of(frames, bone, 0.12, turn)) {
    timelines["rotate"].push_back({rounded(time, 1000), rounded(-value.x)});
  }
  const Samples scales = keys_of(frames, bone, 0.002, scale);
  for (std::size_t i = 0; i < scales.size(); ++i) {
    const auto& [time, value] = scales[i];
    json key = {rounded(time, 1000), rounded(value.x, 1000), rounded(value.y, 1000)};
    // Coming and going is a cut.
    const bool gone = value == Point{};
    // When a bone appears or vanishes between two close keys, the first holds its value until the
    // next: (1, 1) at 0.50 and (0, 0) at 0.51 make the key at 0.50 stepped. A change spread over
    // 0.02 or more stays gradual.
    if (i + 1 < scales.size() && gone != (scales[i + 1].value == Point{}) &&
        scales[i + 1].time - time < 0.02) {
      key.push_back("stepped");
    }
    timelines["scale"].push_back(key);
  }
  return timelines;
}

// The first frame is keyed in any case, then only the changes; a slot that shows nothing gets a
// null.
json attachment_keys(const std::vector<Frame>& frames, std::size_t slot) {
  json keys;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const std::string& drawing = frames[i].slots[slot];
    if (i > 0 && drawing == frames[i - 1].slots[slot]) continue;
    keys.push_back({rounded(frames[i].time, 1000), drawing.empty() ? json() : json(drawing)});
  }
  return keys;
}

/// Animations follow each other without the setup pose, so each keys all that any may change.
json to_json(const Figure& figure, const Script& script, const std::vector<Frame>& frames,
             const Variant& variant) {
  json animation;
  for (std::size_t i = 0; i < figure.bones.size(); ++i) {
    animation["bones"][figure.bones[i].name] = bone_timelines(frames, i, variant);
  }
  for (std::size_t i = 0; i < figure.slots.size(); ++i) {
    if (figure.slots[i].drawings.empty()) continue;
    animation["slots"][figure.slots[i].name]["attachment"] = attachment_keys(frames, i);
  }
  for (const Cue& cue : script.cues) {
    json event = {{"name", cue.event}};
    if (cue.free_channel) event["string"] = "free_channel";
    animation["events"].push_back({cue.time, event});
  }
  return animation;
}

}  // namespace

void write_animations(Workshop& workshop) {
  const Figure figure(workshop);
  const auto scripts = read_scripts(workshop, figure);
  for (const auto& [name, script] : scripts) {
    const std::vector<Frame> frames = perform(figure, script);
    for (const Variant& variant : variants) {
      workshop.write(variant.folder + ("animations/anim_" + name + ".json"),
                     to_json(figure, script, frames, variant).dump());
    }
  }

  const json animations = convert_animations(read_table(workshop, "animations/def_animations.csv"));
  const json sequences = convert_sequences(read_table(workshop, "animations/def_sequences.csv"));
  // A listed animation without a script stops the job before the tables are written. A script that
  // is not listed passes and has its file all the same.
  for (const json& animation : animations) {
    const std::string name = animation.at("name");
    if (!scripts.contains(name)) throw std::runtime_error(name + " is listed, but has no script");
  }
  for (const Variant& variant : variants) {
    workshop.write(variant.tables_folder + std::string("def_animations.json"), animations.dump());
    workshop.write(variant.tables_folder + std::string("def_sequences.json"), sequences.dump());
  }
}

}  // namespace asset_builder::rig
