/*
 * Writes a synthetic tone into a temporary folder and sends it through decoding, silent playback
 * and device playback, comparing lengths and peaks with what the tone's formula predicts. The
 * fixture gives each test a fresh folder and tone. The device tests force an SDL driver by hint
 * before they make the device audio, so that they need no sound hardware.
 */
#include <atomic>
#include <cmath>
#include <fstream>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <sndfile.hh>

#include "platform/audio/device_audio.hpp"
#include "platform/audio/silent_audio.hpp"
#include "platform/audio/sound_file.hpp"
#include "platform/headless/temporary_folder.hpp"

namespace nidrello {
namespace {

class Sound : public testing::Test {
 protected:
  /// Two seconds of a tone at half the full scale, in mono and at half the device's rate.
  std::string write_tone(const std::string& name, int format) {
    std::vector<float> samples(44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(0.1F * i) / 2;
    const std::string path = folder.path() + "/" + name;
    SndfileHandle{path, SFM_WRITE, format, 1, 22050}.write(samples.data(), std::ssize(samples));
    return path;
  }

  // Declared before the tone, whose initializer writes into it.
  TemporaryFolder folder;
  std::string ogg = write_tone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
};

TEST_F(Sound, BothFormatsKeepTheirLengthAndLoudness) {
  for (const std::string& path : {ogg, write_tone("tone.caf", SF_FORMAT_CAF | SF_FORMAT_PCM_16)}) {
    EXPECT_EQ(SilentAudio{}.load(path)->length(), 2s);
    const sound_file::Samples samples = sound_file::decode(path);
    ASSERT_EQ(samples.size(), 2 * sound_file::sample_rate * sound_file::channels) << path;
    EXPECT_NEAR(*std::max_element(samples.end() - 600, samples.end()), 16384, 2000) << path;
  }
}

TEST_F(Sound, WhatIsNoSoundGivesNoClip) {
  // Truncates the fixture's own tone, so the name still ends in .ogg.
  std::ofstream{ogg} << "OggS, and then nothing of the kind";
  EXPECT_FALSE(SilentAudio{}.load(ogg));
  EXPECT_FALSE(SilentAudio{}.load(folder.path() + "/absent.ogg"));
}

TEST_F(Sound, AClipPlayedBeforeTheDeviceIsOpenIsHeardOnceItIs) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  std::atomic<int> peak = 0;
  const std::unique_ptr<Audio> audio = make_device_audio();
  audio->set_volume(Audio::channel_count, 0.5F);
  audio->play(Audio::channel_count, audio->load(ogg), Audio::forever);
  // The callback runs on the audio thread, hence the atomic; silent buffers are skipped so that
  // they cannot erase a peak.
  Mix_SetPostMix(
      [](void* loudest, Uint8* bytes, int count) {
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        const int value = *std::max_element(samples, samples + count / 2);
        if (value > 0) *static_cast<std::atomic<int>*>(loudest) = value;
      },
      &peak);
  // Opening takes an unknown time, so this polls for at least 6000 times 10 ms, a minute, before
  // giving up.
  for (int tries = 0; peak == 0 && tries < 6000; ++tries) {
    audio->update();
    std::this_thread::sleep_for(10ms);
  }
  // Unhooked while the callback's target still exists.
  Mix_SetPostMix(nullptr, nullptr);
  // Half the full scale at half the volume: 32768 / 2 / 2 = 8192.
  EXPECT_NEAR(peak, 8192, 1500);
}

TEST_F(Sound, WithNoDeviceClipsStillLoadAndPlay) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
  const std::unique_ptr<Audio> audio = make_device_audio();
  const std::shared_ptr<Clip> clip = audio->load(ogg);
  audio->play(1, clip, 0);
  audio->update();
  audio->stop(1);
  EXPECT_EQ(clip->length(), 2s);
}

}  // namespace
}  // namespace nidrello
