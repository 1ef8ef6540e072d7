/*
 * Loads sounds by name, plays them on mixer channels, and keeps the player's sound and music
 * switches in step with the session. Effects, event sounds, background music and the radio jingle
 * all pass through `start`, which finds a channel and sets its volume. The music and the jingle
 * have their channels remembered, so that they can be faded, paused or replaced later. `SoundSlot`
 * adds a handle for a caller that wants to control one sound of its own.
 */
#include "core/sounds.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/debug/print_r.hpp"
#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

const SoundDefinition* definition_of(std::string_view name) {
  if (name == button_click.name) return &button_click;
  const auto table = sounds_def();
  const auto found = std::ranges::find(table, name, &SoundDefinition::name);
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

// The switches come from the session, where an absent value counts as off. The file ending must be
// known before the first load, which happens in this body.
Sounds::Sounds(Engine& engine, const Settings& settings, Session& session, const DebugLog& log)
    : Owner(engine),
      session_(session),
      log_(log),
      extension_(settings.target_platform == Target::itunes ||
                         engine.device().info().kind == DeviceKind::simulator
                     ? ".caf"
                     : ".ogg"),
      sound_on_(session.sound.value_or(false)),
      music_on_(session.music.value_or(false)) {
  load_sound(button_click.name);
  load_sound("bg_music");
  mixer().reserve(2);
  mixer().set_master_volume(1);
}

Mixer& Sounds::mixer() const {
  return engine().mixer();
}

// Loads on first use and then answers from `sounds_`. An unknown name or a failed load gives a
// shared empty sound and is not stored, so the next call tries again. References to loaded sounds
// must not be kept past `destroy`, which empties the table.
const Sound& Sounds::load_sound(std::string_view name) {
  static const Sound none;
  if (const auto loaded = sounds_.find(name); loaded != sounds_.end()) return loaded->second;
  const SoundDefinition* definition = definition_of(name);
  if (!definition) return none;
  const std::string filename = fmt::format("sfx/{}{}", definition->stem, extension_);
  Sound sound = mixer().load(filename);
  if (!sound) return none;
  note(fmt::format("loaded sound: {}", name));
  // The volume in its own shortest form, which a float widened to a double would lose.
  print_r(log_, {{"filename", filename}, {"volume", fmt::format("{}", definition->volume)}});
  return sounds_.emplace(name, std::move(sound)).first->second;
}

void Sounds::load_all() {
  for (const SoundDefinition& definition : sounds_def()) load_sound(definition.name);
}

float Sounds::volume_of(std::string_view name) {
  const SoundDefinition* definition = definition_of(name);
  return definition ? definition->volume : 1;
}

std::optional<Channel> Sounds::start(const Sound& sound, float volume, Mixer::PlayOptions options) {
  if (!options.channel) options.channel = mixer().free_channel();
  if (!options.channel) return std::nullopt;
  // Set before playing, so that the sound does not begin at the level the channel had before.
  mixer().set_volume(*options.channel, volume);
  return mixer().play(sound, options);
}

std::optional<Channel> Sounds::play_sound(std::string_view name, const SoundOptions& options) {
  // With sound off the requested channel is handed back, so a result does not prove that anything
  // started.
  if (!sound_on_) return options.channel;
  const Sound& sound = load_sound(name);
  if (!sound) {
    engine().dispatch(MissingSound{name});
    return options.channel;
  }
  const float volume = options.volume.value_or(volume_of(name));
  // The player's volume scales the sound's own: 0.5 at a setting of 0.8 plays at 0.4, while the
  // note below logs 0.5.
  const auto channel = start(sound, volume * sound_volume_, {options.channel, options.loops});
  note(fmt::format("play sound {} on channel {} at volume {}", name, channel.value_or(0), volume));
  return channel;
}

std::optional<Channel> Sounds::play_sound(std::string_view name, const Owner& owner,
                                          Callback on_complete) {
  const auto channel = play_sound(name);
  // Without a channel the callback is dropped and never called, as when sound is off; do not hang
  // essential steps on it.
  if (channel) mixer().on_complete(*channel, owner, std::move(on_complete));
  return channel;
}

std::optional<Channel> Sounds::play_event_sound(std::string_view group, bool free_channel,
                                                std::optional<Channel> channel) {
  const auto groups = event_sound_groups();
  const auto found = std::ranges::find(groups, group, &EventSoundGroup::name);
  if (found == groups.end()) return std::nullopt;

  const std::string_view clip = engine().random().pick(found->clips);
  note(fmt::format("playing event sound: {}", clip));
  if (free_channel) return play_sound(clip, {.volume = mixer().master_volume()});

  const Channel target = channel.value_or(event_channel);
  const float volume = mixer().volume(target);
  // Takes without a free channel share one, so a new take cuts off the last.
  mixer().stop(target);
  return play_sound(clip, {.volume = volume, .channel = target});
}

// Forgets the channel at once while the fade runs on, so the caller can start a successor during
// it. A channel that is no longer playing gets no fade.
void Sounds::end(std::optional<Channel>& channel, Duration fade) {
  if (!channel) return;
  mixer().fade_out(*channel, mixer().playing(*channel) ? fade : 0ms);
  channel.reset();
}

std::optional<Channel> Sounds::bg_music(std::optional<std::string_view> name, Duration fade_in) {
  end(bg_music_, 750ms);
  if (!name) return std::nullopt;
  bg_music_ = start(load_sound(*name), music_volume_.value_or(1),
                    {.loops = Audio::forever, .fade_in = fade_in});
  // Music that is switched off is still started, then paused; `toggle_music` only has to lift the
  // pause to make it heard.
  if (bg_music_ && !music_on_) mixer().set_paused(*bg_music_, true);
  return bg_music_;
}

void Sounds::announce(SoundSettings::Mode mode, SoundSettings::Change change) {
  const bool music = mode == SoundSettings::Mode::music;
  engine().dispatch(SoundSettings{mode, change, music ? music_on_ : sound_on_,
                                  music ? music_volume_ : sound_volume_});
}

bool Sounds::toggle_music(bool on) {
  session_.music = music_on_ = on;
  if (bg_music_) mixer().set_paused(*bg_music_, !on);
  if (on) radio_sound_effect();
  session_.save();
  announce(SoundSettings::Mode::music, SoundSettings::Change::state);
  return on;
}

bool Sounds::toggle_sound(bool on) {
  session_.sound = sound_on_ = on;
  // Silences whatever is running from channel 1 up, except the background music, which has its own
  // switch.
  if (!on) stop(1, true);
  session_.save();
  announce(SoundSettings::Mode::sounds, SoundSettings::Change::state);
  return on;
}

// Music changes at once, but a new sound volume reaches only sounds started afterwards. The
// session is updated without being saved, so the value goes to the file with the next save.
void Sounds::set_volumes(SoundSettings::Mode mode, float value) {
  if (mode == SoundSettings::Mode::music) {
    session_.music_volume = music_volume_ = value;
    if (bg_music_) mixer().set_volume(*bg_music_, value);
  } else {
    session_.sound_volume = sound_volume_ = value;
  }
  announce(mode, SoundSettings::Change::volume);
}

void Sounds::stop(Channel from, bool keep_music) {
  for (Channel channel = from; channel <= Mixer::channel_count; ++channel) {
    if (keep_music && channel == bg_music_) continue;
    note(fmt::format("stopping sound on channel: {}", channel));
    mixer().stop(channel);
    // A remembered channel must not outlive its music, or a later pause or volume change would hit
    // another sound there.
    if (channel == bg_music_) bg_music_.reset();
  }
}

// The timer goes first so that it cannot fire later, and the channels stop before the sounds they
// play are released.
void Sounds::destroy() {
  cancel("jingle");
  stop();
  radio_sfx_.reset();
  sounds_.clear();
}

std::optional<std::string_view> Sounds::get_current_station() const {
  if (station_ >= radio_stations.size()) return std::nullopt;
  return radio_stations[station_];
}

std::optional<std::string_view> Sounds::set_next_radio_station() {
  // Steps from the last station back to the first. The session counts from 1: with three stations,
  // index 2 is stored as 3 and the next step stores 1.
  station_ = station_ + 1 < radio_stations.size() ? station_ + 1 : 0;
  session_.music_index = static_cast<std::int64_t>(station_) + 1;
  session_.save();
  start_radio_music();
  return get_current_station();
}

void Sounds::start_radio_music(bool skip_jingle) {
  bg_music(get_current_station());
  // With music off the station's track is paused, so a short sample of it is played as a sound
  // instead.
  if (!skip_jingle && !music_on_ && sound_on_) radio_sound_effect(get_current_station());
}

void Sounds::radio_sound_effect(std::optional<std::string_view> name) {
  // The old timer would otherwise end the new jingle early. A jingle starts to fade 10 s after its
  // start and is gone by 11.5 s.
  cancel("jingle");
  end(radio_sfx_, 200ms);
  if (!name) return;
  radio_sfx_ = start(load_sound(*name), volume_of(*name) * sound_volume_, {.fade_in = 500ms});
  after("jingle", 10s, [this] { end(radio_sfx_, 1500ms); });
}

SoundSlot::SoundSlot(Sounds& sounds) : sounds_(sounds), mixer_(sounds.engine().mixer()) {}

void SoundSlot::play(std::string_view name, const SoundOptions& options) {
  stop();
  channel_ = sounds_.play_sound(name, options).value_or(0);
  // The serial marks this particular playback, as a channel number alone may pass to another
  // sound.
  serial_ = mixer_.serial(channel_);
}

// Repeated calls do not restart a sound that is still running.
void SoundSlot::keep_playing(std::string_view name) {
  if (!playing()) play(name);
}

bool SoundSlot::playing() const {
  // Zero stands for nothing started. A different serial means the channel has moved on, and then
  // `set_volume` and `stop` leave it alone.
  return serial_ != 0 && mixer_.serial(channel_) == serial_;
}

void SoundSlot::set_volume(float volume) {
  if (playing()) mixer_.set_volume(channel_, volume);
}

void SoundSlot::stop() {
  if (playing()) mixer_.stop(channel_);
}

}  // namespace nidrello
