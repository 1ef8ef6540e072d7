/*
 * Turns a tune in ABC notation into stereo samples in two stages. An outside program converts the
 * text to MIDI through files in a scratch folder; FluidSynth then plays the MIDI into memory with
 * the sound font. The conversion runs before the lock is taken, so several scores can be converted
 * at once, but they are played one at a time.
 */
#include "asset_builder/sound/score.hpp"

#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>

#include <fcntl.h>
#include <fluidsynth.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "asset_builder/files.hpp"
#include "asset_builder/sound/curve.hpp"

namespace asset_builder::sound {
namespace {

// Seconds recorded after the player has stopped, for the last notes and the reverb to fade.
constexpr double ring_out = 2.5;

class ScratchFolder {
 public:
  // mkdtemp replaces the X's in path_ itself, so each object has a folder of its own and
  // conversions at the same time do not collide.
  ScratchFolder() : path_(fs::temp_directory_path() / "score-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot make " + path_);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which
    // must not leave a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  std::string file(const char* name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

/// Runs a program to its end, with its standard output going to the file `log`.
bool run(std::vector<std::string> command, const std::string& log) {
  // posix_spawn wants pointers to mutable characters and a null at the end. They point into
  // command, which is taken by value and lives until the child has ended.
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
  pid_t child = 0;
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // The wait happens only if the child was started. A status of 0 means a normal exit with code 0,
  // so death by a signal counts as failure too.
  return error == 0 && waitpid(child, &status, 0) == child && status == 0;
}

std::string to_midi(const std::string& abc) {
  const ScratchFolder folder;
  write_file(folder.file("tune.abc"), abc);
  const bool succeeded =
      run({ABC2MIDI, folder.file("tune.abc"), "-o", folder.file("tune.mid")}, folder.file("log"));
  // It reports success whatever it thinks of the score. A warning is a bar of the wrong length.
  for (const std::string& line : split(read_file(folder.file("log")), '\n')) {
    if (line.starts_with("Error") || line.starts_with("Warning")) throw std::runtime_error(line);
  }
  if (!succeeded) throw std::runtime_error("cannot run " ABC2MIDI);
  // The bytes are read before folder is destroyed and takes the files with it.
  return read_file(folder.file("tune.mid"));
}

// Ties an object to its delete function. In play_score the player, the synth and the settings are
// thus freed in that order, each before what it was built on, and while the lock is still held.
template <typename T>
auto own(T* object, void (*destroy)(T*)) {
  if (!object) throw std::runtime_error("cannot start FluidSynth");
  return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

}  // namespace

Clip play_score(const std::string& abc) {
  const std::string midi = to_midi(abc);

  // FluidSynth sets up its shared tables and plug-ins without a lock.
  static std::mutex one_at_a_time;
  const std::scoped_lock lock(one_at_a_time);

  // An empty list keeps FluidSynth from setting up any audio device, as the samples only go to
  // memory. It has to be registered before the settings are made.
  const char* no_drivers[] = {nullptr};
  fluid_audio_driver_register(no_drivers);
  const auto settings = own(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", sample_rate);
  // The player's clock follows the samples rendered instead of real time, so the tempo holds
  // however fast the loop below runs.
  fluid_settings_setstr(settings.get(), "player.timing-source", "sample");
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.5);
  fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.4);
  // Unpack only the instruments that the score asks for; a reset would unpack the grand piano.
  fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
  fluid_settings_setint(settings.get(), "player.reset-synth", 0);

  const auto synth = own(new_fluid_synth(settings.get()), delete_fluid_synth);
  if (fluid_synth_sfload(synth.get(), SOUND_FONT, 0) == FLUID_FAILED) {
    throw std::runtime_error("cannot load " SOUND_FONT);
  }
  const auto player = own(new_fluid_player(synth.get()), delete_fluid_player);
  fluid_player_add_mem(player.get(), midi.data(), midi.size());
  fluid_player_play(player.get());

  Clip clip(2);
  // Appends the next stretch to both channels. The pointers are taken after resize, which may move
  // the samples. Rendering is also what moves the player on, so the loop ends only because it
  // records; it checks every 0.1 seconds, or 4410 samples.
  const auto record = [&](double seconds) {
    const std::size_t start = clip[0].size();
    const std::size_t count = to_samples(seconds);
    for (Samples& channel : clip) channel.resize(start + count);
    fluid_synth_write_float(synth.get(), static_cast<int>(count), &clip[0][start], 0, 1,
                            &clip[1][start], 0, 1);
  };
  while (fluid_player_get_status(player.get()) == FLUID_PLAYER_PLAYING) record(0.1);
  record(ring_out);
  return clip;
}

}  // namespace asset_builder::sound
