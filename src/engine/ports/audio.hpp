#pragma once

#include <memory>
#include <string>

#include "engine/basics/time.hpp"

namespace nidrello {

/// A sound file. Its samples need not be decoded until it is heard.
class Clip {
 public:
  virtual ~Clip() = default;
  virtual Duration length() const = 0;
};

/// The loudspeaker. It only obeys: what is playing, fading or over is the `Mixer`'s knowledge, so
/// the game runs the same without a device. Channels count from 1.
class Audio {
 public:
  static constexpr int channel_count = 32;
  static constexpr int forever = -1;

  virtual ~Audio() = default;

  /// None when the file is absent or no sound. Returns at once, however long the clip.
  virtual std::shared_ptr<Clip> load(const std::string& path) = 0;

  /// `loops` counts the repeats after the first pass, or is `forever`.
  virtual void play(int channel, const std::shared_ptr<Clip>& clip, int loops) = 0;
  virtual void stop(int channel) = 0;
  virtual void set_paused(int channel, bool paused) = 0;
  virtual void set_volume(int channel, float volume) = 0;

  /// Called once a frame, to start what was still being decoded when it was played.
  virtual void update() = 0;
};

}  // namespace nidrello
