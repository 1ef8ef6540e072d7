#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/basics/owner.hpp"
#include "engine/ports/audio.hpp"

namespace nidrello {

/// A loaded clip; false when its file was missing.
struct Sound {
  std::string file;
  std::shared_ptr<Clip> clip;

  explicit operator bool() const { return clip != nullptr; }
};

/// Event.
struct SoundPlayed {
  std::string file;
};

/// From 1 to `Mixer::channel_count`. Any other number is ignored.
using Channel = int;

/// The channels and what they play. It goes by the game clock, so all is the same without a device.
class Mixer {
 public:
  static constexpr int channel_count = Audio::channel_count;

  struct PlayOptions {
    std::optional<Channel> channel;  ///< A free one when absent; a busy one is stopped first.
    int loops = 0;                   ///< Repeats after the first pass, or `Audio::forever`.
    Duration fade_in{};
  };

  Mixer(Engine& engine, Audio& audio) : engine_(engine), audio_(audio) {}

  /// A resource. A missing one is reported.
  Sound load(const std::string& file);

  /// The channel it plays on; none when the sound is missing or no channel is free.
  std::optional<Channel> play(const Sound& sound, const PlayOptions& options);

  /// Calls back when what the channel plays now has ended or been stopped; in the next frame at the
  /// latest, and never inside a `stop`.
  void on_complete(Channel channel, const Owner& owner, Callback callback);

  void stop(Channel channel);
  void stop_all();
  void fade_out(Channel channel, Duration time);  ///< Ends with the channel stopped.
  void set_paused(Channel channel, bool paused);

  bool busy(Channel channel) const;  ///< Playing or paused.
  bool paused(Channel channel) const;

  /// Tells what the channel plays now from all that it played before; 0 when it is free.
  std::uint64_t serial(Channel channel) const { return busy(channel) ? voice(channel).plays : 0; }
  bool playing(Channel channel) const { return busy(channel) && !paused(channel); }

  /// A channel keeps its volume from one sound to the next.
  void set_volume(Channel channel, float volume);
  float volume(Channel channel) const;
  void set_master_volume(float volume);
  float master_volume() const { return master_volume_; }

  /// Keeps the first `count` channels from being handed out.
  void reserve(int count) { reserved_ = count; }
  std::optional<Channel> free_channel() const;

  // For the engine

  void advance(Duration delta);
  void set_suspended(bool suspended);

 private:
  struct Playback {
    std::optional<Duration> remaining;  // None: without end.
    bool paused = false;
    float gain = 1;
    float gain_per_second = 0;
    std::vector<Callback> completions;
  };

  struct Voice {
    float volume = 1;
    std::uint64_t plays = 0;
    std::optional<Playback> playback;
  };

  static bool valid(Channel channel) { return channel >= 1 && channel <= channel_count; }
  Voice& voice(Channel channel) { return voices_[static_cast<std::size_t>(channel - 1)]; }
  const Voice& voice(Channel channel) const {
    return voices_[static_cast<std::size_t>(channel - 1)];
  }
  void apply_volume(Channel channel);
  void release(Channel channel);

  Engine& engine_;
  Audio& audio_;
  std::array<Voice, channel_count> voices_;
  std::vector<Callback> completed_;
  float master_volume_ = 1;
  int reserved_ = 0;
};

}  // namespace nidrello
