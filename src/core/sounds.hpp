#pragma once

#include <map>

#include "core/debug_log.hpp"
#include "core/session.hpp"
#include "core/sound_table.hpp"
#include "engine/io/mixer.hpp"

namespace nidrello {

/// Event: a switch or a volume has been set.
struct SoundSettings {
  enum class Mode { music, sounds };
  enum class Change { state, volume };

  Mode mode;
  Change change;
  bool state;
  std::optional<float> volume;
};

/// Event: a sound was asked for by a name that has no clip.
struct MissingSound {
  std::string_view name;
};

struct SoundOptions {
  std::optional<float> volume;  ///< By default the table's.
  int loops = 0;
  std::optional<Channel> channel;
};

/// Every sound of the game by its name, the music, the babies' voices and the player's switches.
class Sounds : public Owner {
 public:
  /// Where the babies speak, unless they are given a channel of their own.
  static constexpr Channel event_channel = 32;

  Sounds(Engine& engine, const Settings& settings, Session& session, const DebugLog& log);

  /// Loads it at its first use. False for a name or a file that does not exist.
  const Sound& load_sound(std::string_view name);
  void load_all();
  static float volume_of(std::string_view name);

  /// The channel it plays on; when nothing plays, the one that was asked for, if any.
  std::optional<Channel> play_sound(std::string_view name, const SoundOptions& options = {});

  /// `on_complete` never runs when nothing played.
  std::optional<Channel> play_sound(std::string_view name, const Owner& owner,
                                    Callback on_complete);

  std::optional<Channel> button_sound() { return play_sound(button_click.name); }

  /// One take of the group. It cuts off what the channel plays and keeps that channel's volume, so
  /// a scene can silence a baby.
  std::optional<Channel> play_event_sound(std::string_view group, bool free_channel = false,
                                          std::optional<Channel> channel = {});

  /// Ends the old music and loops the new one, if any.
  std::optional<Channel> bg_music(std::optional<std::string_view> name, Duration fade_in = 1000ms);
  std::optional<Channel> music_channel() const { return bg_music_; }

  bool music_on() const { return music_on_; }
  bool sound_on() const { return sound_on_; }

  /// Both save the session, and give the switch.
  bool toggle_music(bool on);
  bool toggle_sound(bool on);
  void set_volumes(SoundSettings::Mode mode, float value);

  void stop(Channel from = 1, bool keep_music = false);
  void destroy();

  // A radio, which has no stations in this game.

  std::vector<std::string> radio_stations;
  std::optional<std::string_view> get_current_station() const;
  std::optional<std::string_view> set_next_radio_station();
  void start_radio_music(bool skip_jingle = false);

  /// Ends the jingle that is playing, and plays this one, if any.
  void radio_sound_effect(std::optional<std::string_view> name = {});

 private:
  Mixer& mixer() const;
  std::optional<Channel> start(const Sound& sound, float volume, Mixer::PlayOptions options);
  void end(std::optional<Channel>& channel, Duration fade);
  void announce(SoundSettings::Mode mode, SoundSettings::Change change);
  void note(std::string_view message) const { log_("SOUNDS:", message); }

  Session& session_;
  const DebugLog& log_;
  std::string_view extension_;
  std::map<std::string, Sound, std::less<>> sounds_;
  bool sound_on_;
  bool music_on_;
  float sound_volume_ = 1;
  std::optional<float> music_volume_;
  std::optional<Channel> bg_music_;
  std::optional<Channel> radio_sfx_;
  std::size_t station_ = 0;
};

/// A sound that its holder may stop or ask about later, without ever mistaking a later sound on the
/// same channel for it. It stops when the slot goes.
class SoundSlot {
 public:
  explicit SoundSlot(Sounds& sounds);
  ~SoundSlot() { stop(); }
  SoundSlot(const SoundSlot&) = delete;
  SoundSlot& operator=(const SoundSlot&) = delete;

  /// In place of what the slot was playing.
  void play(std::string_view name, const SoundOptions& options = {});

  /// For a rub or a wipe: starts it again only once it has ended.
  void keep_playing(std::string_view name);

  bool playing() const;
  void stop();

  /// Both are for as long as it plays.
  float volume() const { return playing() ? mixer_.volume(channel_) : 1; }
  void set_volume(float volume);

 private:
  Sounds& sounds_;
  Mixer& mixer_;
  Channel channel_ = 0;
  std::uint64_t serial_ = 0;
};

}  // namespace nidrello
