#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/skeleton/animation.hpp"

namespace nidrello {

/// How long one animation takes to blend into another: no time unless set.
class AnimationStateData {
 public:
  void set_mix(const std::string& from, const std::string& to, float seconds);
  float mix(const Animation& from, const Animation& to) const;

 private:
  std::map<std::pair<std::string, std::string>, float> mixes_;
};

/// One animation on a track, playing or waiting. Times are in seconds.
struct TrackEntry {
  std::shared_ptr<const Animation> animation;
  bool loop = false;
  /// Belongs to whoever set the animation; the state never calls it.
  std::function<void()> anim_callback;

  float time = 0;
  float applied_time = -1;  ///< Events and completions up to here have been announced.
  float delay = 0;          ///< From the start of the entry before.
  bool dropped = false;

  /// What it blends in from.
  std::shared_ptr<TrackEntry> previous;
  float mix_duration = 0;

  /// The place in the animation.
  float position() const;
};

/// Tracks of queued animations; a higher track is applied over a lower one. Listeners may set and
/// clear animations: an entry that is dropped announces nothing after its end.
class AnimationState {
 public:
  using Entry = std::shared_ptr<TrackEntry>;

  /// Replaces all that the track has.
  Entry set_animation(std::size_t track, std::shared_ptr<const Animation> animation, bool loop);

  /// Queues it `delay` seconds after the start of the last entry, or at the end of that entry's
  /// first pass when the delay is 0.
  Entry add_animation(std::size_t track, std::shared_ptr<const Animation> animation, bool loop,
                      float delay = 0);

  /// The skeleton keeps its pose.
  void clear_track(std::size_t track);

  /// An entry that is over stays current until something replaces it, and holds its last pose.
  TrackEntry* current(std::size_t track) const;

  void update(float seconds);

  /// Poses the skeleton, then calls the listeners.
  void apply(Skeleton& skeleton);

  AnimationStateData data;

  std::function<void(TrackEntry&)> on_start;
  std::function<void(TrackEntry&)> on_end;
  std::function<void(TrackEntry&)> on_complete;  ///< At the end of each pass.
  std::function<void(TrackEntry&, const EventData&)> on_event;

 private:
  struct Track {
    Entry current;
    std::deque<Entry> queue;
  };

  Track& track_at(std::size_t index);
  void start(std::size_t track, Entry entry);
  void end(const Entry& entry);
  void announce(Entry entry, float until);

  std::vector<Track> tracks_;
};

}  // namespace nidrello
