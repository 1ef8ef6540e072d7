/*
 * Plays clips through SDL_mixer, on a device that a background task opens. `play` records the clip
 * in its channel and calls `start_if_ready`, which does nothing until the device is open and the
 * clip decoded. `update` calls it again for every channel, so a sound that could not start at once
 * starts on a later update. Channel numbers count from 1 for callers and from 0 for the mixer.
 */
#include "platform/audio/device_audio.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/sound_file.hpp"

namespace nidrello {
namespace {

constexpr int buffer_frames = 512;

/// Up to this length, decoding on the spot takes less than waiting a frame for another thread.
constexpr Duration short_clip = 1s;

template <class T>
bool is_running(const std::future<T>& work) {
  // A deferred task reports `deferred` rather than `timeout`, so it counts as not running, and
  // `get` then does its work on the calling thread.
  return work.wait_for(0s) == std::future_status::timeout;
}

class DeviceClip final : public Clip {
 public:
  DeviceClip(std::string path, Duration length) : path_{std::move(path)}, length_{length} {}

  Duration length() const override { return length_; }

  /// None until the clip is decoded, which the first call sets going.
  Mix_Chunk* chunk() {
    if (chunk_) return &*chunk_;
    if (!decoding_.valid()) {
      const auto policy = length_ > short_clip ? std::launch::async : std::launch::deferred;
      decoding_ = std::async(policy, sound_file::decode, path_);
    }
    if (is_running(decoding_)) return nullptr;
    // The chunk only points into `samples_`, so these must stay unchanged for as long as it may be
    // played.
    samples_ = decoding_.get();
    return &chunk_.emplace(Mix_Chunk{.abuf = reinterpret_cast<Uint8*>(samples_.data()),
                                     .alen = static_cast<Uint32>(samples_.size() * sizeof(Sint16)),
                                     .volume = MIX_MAX_VOLUME});
  }

 private:
  std::string path_;
  Duration length_;
  std::future<sound_file::Samples> decoding_;
  sound_file::Samples samples_;
  std::optional<Mix_Chunk> chunk_;
};

bool open_device() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudioDevice(sound_file::sample_rate, AUDIO_S16SYS, sound_file::channels,
                          buffer_frames, nullptr, 0) != 0) {
    // SDL counts the starts of a subsystem. This one is undone here because the destructor returns
    // early when nothing was opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(Audio::channel_count);
  return true;
}

class DeviceAudio final : public Audio {
 public:
  ~DeviceAudio() override {
    // Waits for the opening to finish, since its result says whether there is a device to close.
    if (opening_.valid()) open_ = opening_.get();
    if (!open_) return;
    // Closing here, before the members are destroyed, keeps the samples alive until the mixer has
    // stopped reading them.
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::shared_ptr<Clip> load(const std::string& path) override {
    const std::optional<Duration> length = sound_file::read_length(path);
    return length ? std::make_shared<DeviceClip>(path, *length) : nullptr;
  }

  void play(int number, const std::shared_ptr<Clip>& clip, int loops) override {
    stop(number);
    Channel& channel = channels_.at(number - 1);
    // The cast is unchecked: `clip` must come from this class's `load`, or be null, which leaves
    // the channel silent.
    channel.clip = std::static_pointer_cast<DeviceClip>(clip);
    channel.loops = loops;
    start_if_ready(number - 1);
  }

  void stop(int number) override {
    Channel& channel = channels_.at(number - 1);
    // Halting comes first, because letting go of the clip may free the samples being played.
    if (channel.started) Mix_HaltChannel(number - 1);
    // Only the volume outlives a stop. A pause does not, so `play`, which stops first, begins
    // unpaused.
    channel = {.volume = channel.volume};
  }

  void set_paused(int number, bool paused) override {
    Channel& channel = channels_.at(number - 1);
    channel.paused = paused;
    if (channel.started) (paused ? Mix_Pause : Mix_Resume)(number - 1);
  }

  void set_volume(int number, float volume) override {
    Channel& channel = channels_.at(number - 1);
    // 0.5 becomes 64 of the mixer's 128, and 1.7 is clamped to 1 and becomes 128.
    channel.volume = static_cast<int>(std::lround(std::clamp(volume, 0.F, 1.F) * MIX_MAX_VOLUME));
    if (channel.started) Mix_Volume(number - 1, channel.volume);
  }

  void update() override {
    if (opening_.valid() && !is_running(opening_)) open_ = opening_.get();
    for (int index = 0; index < channel_count; ++index) start_if_ready(index);
  }

 private:
  struct Channel {
    std::shared_ptr<DeviceClip> clip;  ///< Keeps the samples alive while the device reads them.
    int loops = 0;
    int volume = MIX_MAX_VOLUME;
    bool started = false;
    bool paused = false;
  };

  void start_if_ready(int index) {
    Channel& channel = channels_[index];
    // A channel paused before it started waits here until the first update after the pause is
    // lifted.
    if (!open_ || !channel.clip || channel.started || channel.paused) return;
    Mix_Chunk* const chunk = channel.clip->chunk();
    if (!chunk) return;
    channel.started = true;
    Mix_Volume(index, channel.volume);
    Mix_PlayChannel(index, chunk, channel.loops);
  }

  std::array<Channel, channel_count> channels_;
  std::future<bool> opening_ = std::async(std::launch::async, [] {
    const bool opened = open_device();
    SDL_TLSCleanup();  // SDL does this by itself only for its own threads.
    return opened;
  });
  bool open_ = false;
};

}  // namespace

std::unique_ptr<Audio> make_device_audio() {
  return std::make_unique<DeviceAudio>();
}

}  // namespace nidrello
