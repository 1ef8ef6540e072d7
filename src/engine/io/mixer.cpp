/*
 * Tracks what each channel plays by the game's clock and passes the effects on to the audio port.
 * `play` fills a channel's playback, and `advance` moves its fade and remaining time each frame. A
 * playback ends through `release`, which queues its callbacks; `advance` runs the queue last,
 * outside the loop over channels.
 */
#include "engine/io/mixer.hpp"

#include <algorithm>
#include <utility>

#include "engine/engine.hpp"

namespace nidrello {

Sound Mixer::load(const std::string& file) {
  const auto path = engine_.resources().path_of(file);
  Sound sound{file, path ? audio_.load(*path) : nullptr};
  if (!sound) engine_.report_missing(file);
  return sound;
}

std::optional<Channel> Mixer::play(const Sound& sound, const PlayOptions& options) {
  // With no free channel this becomes 0, which `valid` rejects. A missing sound also returns here,
  // before `stop`, so the channel goes on with what it has.
  const Channel channel = options.channel ? *options.channel : free_channel().value_or(0);
  if (!sound || !valid(channel)) return std::nullopt;

  stop(channel);
  ++voice(channel).plays;
  Playback& playback = voice(channel).playback.emplace(Playback{});
  // A clip of 2 s with 2 loops runs 2 * 3 = 6 s. A negative count leaves `remaining` empty, so
  // only a stop or fade ends it.
  if (options.loops >= 0) playback.remaining = sound.clip->length() * (options.loops + 1);
  if (options.fade_in > 0ms) {
    playback.gain = 0;
    // A fade of 500 ms gives 2 per second.
    playback.gain_per_second = 1 / in_seconds(options.fade_in);
  }
  // Needs the playback made above, and comes before the start so that the sound does not begin at
  // the channel's former level.
  apply_volume(channel);
  audio_.play(channel, sound.clip, options.loops);
  engine_.dispatch(SoundPlayed{sound.file});
  return channel;
}

void Mixer::on_complete(Channel channel, const Owner& owner, Callback callback) {
  if (!busy(channel) || !callback) return;
  // Kept with the playback, not the channel, so the next sound does not inherit it.
  voice(channel).playback->completions.emplace_back(owner.guard(std::move(callback)));
}

void Mixer::release(Channel channel) {
  // The channel must be busy. The device is left alone here; `stop` silences it as well.
  for (Callback& callback : voice(channel).playback->completions) {
    completed_.push_back(std::move(callback));
  }
  voice(channel).playback.reset();
}

void Mixer::stop(Channel channel) {
  if (!busy(channel)) return;
  release(channel);
  audio_.stop(channel);
}

void Mixer::stop_all() {
  for (Channel channel = 1; channel <= channel_count; ++channel) stop(channel);
}

void Mixer::fade_out(Channel channel, Duration time) {
  if (!busy(channel)) return;
  Playback& playback = *voice(channel).playback;
  // From a gain of 0 the rate below would be 0 and the fade would never end, so it stops at once.
  if (time <= 0ms || playback.gain <= 0) return stop(channel);
  playback.gain_per_second = -playback.gain / in_seconds(time);
}

void Mixer::set_paused(Channel channel, bool paused) {
  if (!busy(channel)) return;
  voice(channel).playback->paused = paused;
  // While the engine is suspended, resuming clears only the flag; the device starts when
  // `set_suspended` lifts the suspension.
  audio_.set_paused(channel, paused || engine_.suspended());
}

void Mixer::set_suspended(bool suspended) {
  for (Channel channel = 1; channel <= channel_count; ++channel) {
    // Channels the game paused itself are skipped, so they stay paused afterwards.
    if (playing(channel)) audio_.set_paused(channel, suspended);
  }
}

bool Mixer::busy(Channel channel) const {
  return valid(channel) && voice(channel).playback;
}

bool Mixer::paused(Channel channel) const {
  return busy(channel) && voice(channel).playback->paused;
}

void Mixer::set_volume(Channel channel, float volume) {
  if (!valid(channel)) return;
  // Kept even when the channel is free; the next `play` applies it.
  voice(channel).volume = std::clamp(volume, 0.0f, 1.0f);
  apply_volume(channel);
}

float Mixer::volume(Channel channel) const {
  return valid(channel) ? voice(channel).volume : 0;
}

void Mixer::set_master_volume(float volume) {
  master_volume_ = std::clamp(volume, 0.0f, 1.0f);
  for (Channel channel = 1; channel <= channel_count; ++channel) apply_volume(channel);
}

void Mixer::apply_volume(Channel channel) {
  if (!busy(channel)) return;
  audio_.set_volume(channel,
                    master_volume_ * voice(channel).volume * voice(channel).playback->gain);
}

std::optional<Channel> Mixer::free_channel() const {
  // With 2 reserved the search starts at 3. A reserved channel can still be played by naming it.
  for (Channel channel = reserved_ + 1; channel <= channel_count; ++channel) {
    if (!busy(channel)) return channel;
  }
  return std::nullopt;
}

void Mixer::advance(Duration delta) {
  audio_.update();
  for (Channel channel = 1; channel <= channel_count; ++channel) {
    // A paused channel keeps both its fade and its remaining time where they are.
    if (!playing(channel)) continue;
    Playback& playback = *voice(channel).playback;
    if (playback.gain_per_second != 0) {
      playback.gain = std::min(playback.gain + playback.gain_per_second * in_seconds(delta), 1.0f);
      if (playback.gain_per_second < 0 && playback.gain <= 0) {
        stop(channel);
        // `stop` has destroyed the playback, so the reference must not be used below.
        continue;
      }
      // The exact comparison works because `min` yields 1 itself.
      if (playback.gain_per_second > 0 && playback.gain == 1) playback.gain_per_second = 0;
      apply_volume(channel);
    }
    // The loudspeaker runs a little behind the game, so it is left to finish by itself.
    if (playback.remaining && (*playback.remaining -= delta) <= 0ms) release(channel);
  }
  // The list is emptied before the calls: a callback that stops a channel adds to the new list,
  // which runs next frame.
  for (const Callback& callback : std::exchange(completed_, {})) {
    engine_.events().guarded("sound's end", callback);
  }
}

}  // namespace nidrello
