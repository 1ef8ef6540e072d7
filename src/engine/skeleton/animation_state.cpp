/*
 * Plays queued animations on tracks. Updating moves the clocks on and lets waiting entries take
 * over when due; applying poses the skeleton track by track, and only then announces what the
 * clocks have passed. Listeners may change tracks while they are being called, so loops go by
 * index, entries are held by shared pointers, and a dropped mark silences an entry that has been
 * replaced.
 */
#include "engine/skeleton/animation_state.hpp"

#include <cmath>

namespace nidrello {

void AnimationStateData::set_mix(const std::string& from, const std::string& to, float seconds) {
  mixes_[{from, to}] = seconds;
}

float AnimationStateData::mix(const Animation& from, const Animation& to) const {
  // The pair has a direction: a mix from one to the other says nothing of the way back.
  const auto found = mixes_.find({from.name, to.name});
  return found == mixes_.end() ? 0 : found->second;
}

float TrackEntry::position() const {
  const float duration = animation->duration;
  // At time 5 with a duration of 2, a loop is at 1 and a single pass stays at 2. The test of the
  // duration keeps `fmod` from dividing by zero.
  return loop && duration > 0 ? std::fmod(time, duration) : std::min(time, duration);
}

AnimationState::Entry AnimationState::set_animation(std::size_t track,
                                                    std::shared_ptr<const Animation> animation,
                                                    bool loop) {
  // Cleared before the start, whose listeners may already queue something new.
  track_at(track).queue.clear();
  Entry entry = std::make_shared<TrackEntry>(TrackEntry{std::move(animation), loop});
  start(track, entry);
  return entry;
}

AnimationState::Entry AnimationState::add_animation(std::size_t track,
                                                    std::shared_ptr<const Animation> animation,
                                                    bool loop, float delay) {
  auto& [current, queue] = track_at(track);
  // On an empty track it starts at once, and the delay is not used.
  if (!current) return set_animation(track, std::move(animation), loop);
  const Animation& before = *(queue.empty() ? current : queue.back())->animation;
  // A delay of 0 or less counts from the end of the pass before, less the mix: a duration of 2 and
  // a mix of 0.5 give 1.5, and -0.3 gives 1.2.
  if (delay <= 0) delay = std::max(0.f, delay + before.duration - data.mix(before, *animation));
  return queue.emplace_back(std::make_shared<TrackEntry>(
      TrackEntry{.animation = std::move(animation), .loop = loop, .delay = delay}));
}

void AnimationState::clear_track(std::size_t track) {
  // The track is emptied before `on_end` runs, so what a listener sets there stays. Waiting
  // entries go without a call.
  if (track < tracks_.size()) end(std::exchange(tracks_[track], {}).current);
}

TrackEntry* AnimationState::current(std::size_t track) const {
  return track < tracks_.size() ? tracks_[track].current.get() : nullptr;
}

void AnimationState::update(float seconds) {
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    Entry entry = tracks_[i].current;
    if (!entry) continue;
    entry->time += seconds;
    if (entry->previous) entry->previous->time += seconds;
    if (entry->time >= entry->mix_duration) entry->previous.reset();

    // What is left of the step goes to the next entry, so that a chain keeps its pace.
    while (!entry->dropped && !tracks_[i].queue.empty() &&
           entry->time >= tracks_[i].queue.front()->delay) {
      const Entry next = tracks_[i].queue.front();
      announce(entry, next->delay);
      // A listener has replaced or cleared the track, so its queue is no longer the one `next`
      // came from.
      if (entry->dropped) break;
      tracks_[i].queue.pop_front();
      // With a delay of 1 and a time of 1.3, the next entry starts at 0.3. The cap matters when it
      // was queued long after its delay had passed: it then gets one step at most.
      next->time = std::min(seconds, entry->time - next->delay);
      start(i, next);
      entry = next;
    }
  }
}

void AnimationState::apply(Skeleton& skeleton) {
  for (const Track& track : tracks_) {
    if (!track.current) continue;
    const TrackEntry& entry = *track.current;
    // The old animation is applied in full and the new one over it: 0.1 into a mix of 0.4 is a
    // weight of 0.25.
    if (entry.previous) entry.previous->animation->apply(skeleton, entry.previous->position());
    entry.animation->apply(skeleton, entry.position(),
                           entry.previous ? std::min(1.f, entry.time / entry.mix_duration) : 1);
  }
  for (std::size_t i = 0; i < tracks_.size(); ++i) {
    if (const Entry& entry = tracks_[i].current) announce(entry, entry->time);
  }
}

AnimationState::Track& AnimationState::track_at(std::size_t index) {
  if (index >= tracks_.size()) tracks_.resize(index + 1);
  return tracks_[index];
}

void AnimationState::start(std::size_t track, Entry entry) {
  const Entry before = std::exchange(tracks_[track].current, entry);
  if (before) {
    entry->mix_duration = data.mix(*before->animation, *entry->animation);
    if (entry->mix_duration > 0) entry->previous = before;
    // Only one entry back is kept, or quick changes would hold on to an ever longer chain.
    before->previous.reset();
  }
  end(before);
  // `on_end` may have replaced the entry already.
  if (on_start && !entry->dropped) on_start(*entry);
}

void AnimationState::end(const Entry& entry) {
  if (!entry) return;
  entry->dropped = true;
  if (on_end) on_end(*entry);
}

// Announces what lies after `since` and up to `until`. For a loop of 2 with an event at 0.5, going
// from 1.9 to 4.6 gives completion at 2, event at 2.5, completion at 4 and event at 4.5. The first
// `since` is -1, so that events at 0 count. The entry is passed by value, to live on if a listener
// drops it.
void AnimationState::announce(Entry entry, float until) {
  const Animation& animation = *entry->animation;
  const float since = std::exchange(entry->applied_time, until);
  const auto is_due = [&](float time) { return !entry->dropped && since < time && time <= until; };

  const bool repeats = entry->loop && animation.duration > 0;
  const auto pass_at = [&](float time) {
    return repeats ? static_cast<int>(std::max(0.f, time) / animation.duration) : 0;
  };
  // From one pass earlier, whose end rounding may have put on either side of `since`.
  for (int pass = std::max(0, pass_at(since) - 1); pass <= pass_at(until); ++pass) {
    const float start = static_cast<float>(pass) * animation.duration;
    for (const auto& key : animation.events) {
      if (on_event && is_due(start + key.time)) on_event(*entry, key.value);
    }
    if (on_complete && is_due(start + animation.duration)) on_complete(*entry);
  }
}

}  // namespace nidrello
