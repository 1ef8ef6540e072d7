/*
 * Turns animation names and sequence groups into entries on track 0 of the baby's animation state.
 * A group request picks an entry, expands it into animation names, queues them and hangs a
 * callback on the last; when that one completes, a short timer starts the next entry. Replacing or
 * clearing track 0 also cancels the timer, so an old group cannot resume over a new request.
 * Animations are read from their files when first needed.
 */
#include <fmt/core.h>

#include "characters/baby_character.hpp"
#include "core/game.hpp"
#include "engine/engine.hpp"
#include "engine/io/json.hpp"
#include "engine/skeleton/skeleton_node.hpp"

namespace nidrello {
namespace {

constexpr std::string_view step_timer = "next_anim";
constexpr Duration step_gap = 10ms;
constexpr std::size_t most_loaded_animations = 3;

// Gives an index from 0 to size - 1, so the group must not be empty. SequenceTable holds to that:
// a group comes into being with its first entry.
std::size_t draw_entry(Random& random, const SequenceGroup& group) {
  return static_cast<std::size_t>(random.between(0, static_cast<int>(group.size()) - 1));
}

}  // namespace

// A hub baby's tables lie in its asset folder, a general baby's at the root. This runs in the
// constructor's initializer list, where sequences_ and the members declared after it do not exist
// yet.
SequenceTable BabyCharacter::read_sequence_table() const {
  const std::string folder = rig_ == Rig::hub ? asset_folder() : "";
  return {read_json(folder + "def_sequences.json"), read_json(folder + "def_animations.json")};
}

void BabyCharacter::init_state() {
  state_.on_start = [this](TrackEntry& entry) {
    show_label(entry.animation->name, 350, {0, 0, 1}, system_font_bold);
  };
  state_.on_complete = [](TrackEntry& entry) {
    // The callback is taken out of the entry before it is called. A looping entry completes once a
    // pass and must not call it again, and the callback may itself replace the track it came from.
    if (const Callback callback = std::exchange(entry.anim_callback, nullptr)) callback();
  };
  state_.on_event = [this](TrackEntry&, const EventData& event) { voice(event); };
}

void BabyCharacter::show_label(const std::string& text, float left, Color colour,
                               const std::string& font) {
  if (!game().settings.debug_osd) return;
  labels_.show({.text = text,
                .size = 10,
                .font = font,
                .color = colour,
                .position = {left, 160},
                .fadeout_delay = 3s,
                .distance = 160});
}

// popup_active is looked at for a general baby alone; a hub baby goes on speaking while it is set.
// The label is shown even when the sound is held back.
void BabyCharacter::voice(const EventData& event) {
  if (rig_ == Rig::hub) {
    game().sounds.play_event_sound(event.name, false, sound_channel);
  } else if (!popup_active) {
    game().sounds.play_event_sound(event.name, event.string_value == "free_channel");
  }
  show_label(fmt::format("{} ({})", event.name, event.int_value), 250, {0, 1, 0}, system_font);
}

std::shared_ptr<const Animation> BabyCharacter::find_or_load(std::string_view name) {
  SkeletonData& data = figure_.data;
  if (auto loaded = data.find_animation(name)) return loaded;
  auto read = [&](SkeletonData& shared) {
    const std::string file = fmt::format("{}animations/anim_{}.json", asset_folder(), name);
    reader_.read_animation(read_json(file), std::string(name), shared, file);
  };
  data.animations.push_back(engine().skeletons().animation(library_key(), name, read));
  // The oldest loaded goes first, whether or not it was used since: with a, b and c in the list,
  // loading d leaves b, c and d. The caller gets a shared pointer, so an animation dropped from
  // the list lives on while something still holds it.
  if (data.animations.size() > most_loaded_animations)
    data.animations.erase(data.animations.begin());
  return data.animations.back();
}

void BabyCharacter::set_animation(std::string_view name, bool loop, Callback callback) {
  // Loading comes before the cancel because it throws when the file is missing; the track and the
  // step timer are then left as they were.
  auto animation = find_or_load(name);
  cancel(step_timer);
  state_.set_animation(0, std::move(animation), loop)->anim_callback = std::move(callback);
}

void BabyCharacter::add_animation(std::string_view name, bool loop, Duration delay) {
  state_.add_animation(0, find_or_load(name), loop, in_seconds(delay));
}

void BabyCharacter::set_animation_sequence(AnimationSequence options) {
  if (options.to_setup) rebuild_look();
  // No sequence at all leaves the track alone, though the look has been rebuilt by now. A sequence
  // without names differs: it clears the track and drops the callback.
  if (!options.sequence) return;
  clear_track();
  AnimationState::Entry last;
  for (const std::string& name : *options.sequence) {
    last = state_.add_animation(0, find_or_load(name), false);
  }
  if (!last) return;
  last->anim_callback = std::move(options.anim_callback);
  // Asked for from a callback, the setup pose would otherwise be on the screen for a frame.
  if (options.to_setup) get_current()->apply(figure_.skeleton, 0);
}

void BabyCharacter::clear_track(std::size_t track) {
  // The timer that leads to the next entry belongs to track 0, so clearing another track leaves a
  // running group alone.
  if (track == 0) cancel(step_timer);
  state_.clear_track(track);
}

void BabyCharacter::set_mix(const std::string& from, const std::string& to, Duration duration) {
  state_.data.set_mix(from, to, in_seconds(duration));
}

const Animation* BabyCharacter::get_current() const {
  const TrackEntry* entry = state_.current(0);
  return entry ? entry->animation.get() : nullptr;
}

void BabyCharacter::set_sequence(std::string_view group, Play play) {
  const SequenceGroup& entries = sequences_.group(group);
  // A hub baby starts a group at its first entry, a general baby at a drawn one.
  play_group(entries, rig_ == Rig::hub ? 0 : draw_entry(engine().random(), entries), play);
}

void BabyCharacter::play_group(const SequenceGroup& group, std::size_t index, const Play& play) {
  play_entry(group, index, play.to_setup, [this, &group, play] {
    // Without the loop, drawing the last entry ends the group and any other plays the one after.
    const std::size_t next = draw_entry(engine().random(), group) + (play.loop ? 0 : 1);
    // With three entries the draw gives 0, 1 or 2. In a loop that is the next index; otherwise it
    // becomes 1, 2 or 3, where 3 ends the group. Without the loop, a group of one entry is thus
    // over after that entry.
    if (next < group.size()) {
      play_group(group, next, play);
    } else if (play.on_done) {
      play.on_done();
    }
  });
}

void BabyCharacter::play_entry(const SequenceGroup& group, std::size_t index, bool to_setup,
                               Callback next) {
  const std::string label = fmt::format("{} ({})", group[index].name, index + 1);
  show_label(label, 100, {1, 0, 0}, system_font_bold);
  if (rig_ == Rig::general) debug_log("anim: " + label);
  set_animation_sequence(
      {.sequence = sequences_.expand(group[index], engine().random()),
       .anim_callback = [this, next = std::move(next)] { after(step_timer, step_gap, next); },
       .to_setup = to_setup});
}

void BabyCharacter::play_all_sequences() {
  play_all_from(sequences_.groups().begin(), 0);
}

// Steps through the entries by index and moves on when it equals the group's size: a group of two
// plays 0 and 1, and index 2 leads to the next group's 0. The iterator is kept between steps, so
// the table must not change meanwhile.
void BabyCharacter::play_all_from(SequenceTable::Groups::const_iterator group, std::size_t index) {
  if (group == sequences_.groups().end()) return;
  if (index == group->second.size()) return play_all_from(std::next(group), 0);
  play_entry(group->second, index, false, [=, this] { play_all_from(group, index + 1); });
}

}  // namespace nidrello
