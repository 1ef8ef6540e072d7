/*
 * Measures sounds without playing them: `load` reads the length just as the device's audio does,
 * so whatever is timed by a clip gets the same figure.
 */
#include "platform/audio/silent_audio.hpp"

#include "platform/audio/sound_file.hpp"

namespace nidrello {
namespace {

class SilentClip final : public Clip {
 public:
  explicit SilentClip(Duration length) : length_{length} {}
  Duration length() const override { return length_; }

 private:
  Duration length_;
};

}  // namespace

std::shared_ptr<Clip> SilentAudio::load(const std::string& path) {
  const std::optional<Duration> length = sound_file::read_length(path);
  return length ? std::make_shared<SilentClip>(*length) : nullptr;
}

}  // namespace nidrello
