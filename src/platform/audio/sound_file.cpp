/*
 * Reads sounds with libsndfile and converts them through an SDL stream to the one format used for
 * playing. `decode` applies the same length check as `read_length`, pushes the file through block
 * by block, drains the converter after each, and trims the result to the size worked out
 * beforehand.
 */
#include "platform/audio/sound_file.hpp"

#include <memory>

#include <SDL_audio.h>
#include <sndfile.hh>

namespace nidrello::sound_file {
namespace {

constexpr Duration longest = 10min;

std::optional<Duration> length_of(const SndfileHandle& file) {
  if (file.error() != SF_ERR_NO_ERROR || file.samplerate() <= 0) return std::nullopt;
  // In milliseconds: 66150 frames at 44100 a second give 1500.
  const Duration length{1000.0 * static_cast<double>(file.frames()) / file.samplerate()};
  if (length > longest) return std::nullopt;
  return length;
}

}  // namespace

std::optional<Duration> read_length(const std::string& path) {
  return length_of(SndfileHandle{path});
}

Samples decode(const std::string& path) {
  SndfileHandle file{path};
  if (!length_of(file)) return {};
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{
      SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(file.channels()), file.samplerate(),
                         AUDIO_S16SYS, channels, sample_rate),
      SDL_FreeAudioStream};
  if (!converter) return {};

  Samples samples;
  // The division comes before the channels are counted, so the total is whole frames: 22050 frames
  // at 22050 Hz become 44100 frames, or 88200 samples.
  const std::size_t total = file.frames() * sample_rate / file.samplerate() * channels;
  samples.reserve(total + sample_rate);
  const auto drain = [&] {
    const int bytes = SDL_AudioStreamAvailable(converter.get());
    const std::size_t filled = samples.size();
    samples.resize(filled + bytes / sizeof(std::int16_t));
    if (bytes > 0) SDL_AudioStreamGet(converter.get(), samples.data() + filled, bytes);
  };
  std::vector<float> block(std::size_t{8192} * file.channels());
  while (const sf_count_t count = file.read(block.data(), std::ssize(block))) {
    SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(count * sizeof(float)));
    drain();
  }
  // The resampler keeps the end of the sound back, even when flushed, until more follows.
  block.assign(block.size(), 0);
  SDL_AudioStreamPut(converter.get(), block.data(), static_cast<int>(block.size() * sizeof(float)));
  drain();
  // Cuts off the silence that followed the sound, or pads with zeros if fewer samples came out.
  samples.resize(total);
  samples.shrink_to_fit();
  return samples;
}

}  // namespace nidrello::sound_file
