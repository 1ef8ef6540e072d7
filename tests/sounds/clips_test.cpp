/*
 * Decodes the game's sound files with libsndfile and measures their peak, loudness, ends, length
 * and likeness to one another. The names come from stems(), decode() turns a file into floats, and
 * both the loudness and the likeness rest on dot(). A file that cannot be read comes back without
 * samples, which is why tests assert on that before they index into a clip.
 */
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numeric>
#include <regex>
#include <set>
#include <span>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "core/sound_table.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* endings[] = {".ogg", ".caf"};
const std::string music = "bg_music_mix";

fs::path folder() {
  // The folder is looked for beside the test's own executable, so the working directory does not
  // matter.
  return fs::read_symlink("/proc/self/exe").parent_path() / "resources/sfx";
}

/// The files of the sound table and the click; each must be there in both formats.
std::set<std::string> stems() {
  std::set<std::string> names{std::string(nidrello::button_click.stem)};
  for (const nidrello::SoundDefinition& sound : nidrello::sounds_def()) {
    names.emplace(sound.stem);
  }
  // Being a set, it names a file once even if several sounds share it.
  return names;
}

struct Decoded {
  SF_INFO info{};
  /// Interleaved; empty when the file cannot be decoded.
  std::vector<float> samples;

  // A frame has one sample for each channel, so stereo does not double the length.
  double seconds() const { return static_cast<double>(info.frames) / info.samplerate; }
};

Decoded decode(const std::string& name) {
  Decoded clip;
  // libsndfile wants the format in info to be zero before it opens a file for reading, hence the
  // value-initialised field.
  SNDFILE* file = sf_open((folder() / name).c_str(), SFM_READ, &clip.info);
  if (!file) return clip;
  clip.samples.resize(clip.info.frames * clip.info.channels);
  const sf_count_t count = std::ssize(clip.samples);
  // A short read drops all samples, so a truncated file looks the same as an unreadable one.
  if (sf_read_float(file, clip.samples.data(), count) != count) clip.samples.clear();
  sf_close(file);
  return clip;
}

double dot(std::span<const float> a, std::span<const float> b) {
  const std::size_t count = std::min(a.size(), b.size());
  // The 0.0 makes the sum a double; a float would lose precision over a long clip.
  return std::inner_product(a.data(), a.data() + count, b.data(), 0.0);
}

double level_in_decibels(std::span<const float> samples) {
  // Ten times the logarithm of the mean square: a steady 0.1 has a mean square of 0.01 and gives
  // -20.
  return 10 * std::log10(dot(samples, samples) / static_cast<double>(samples.size()));
}

TEST(Clips, DecodeInBothFormatsAtAGoodLevelWithoutClicks) {
  for (const std::string& stem : stems()) {
    for (const char* ending : endings) {
      SCOPED_TRACE(stem + ending);
      const Decoded clip = decode(stem + ending);
      ASSERT_FALSE(clip.samples.empty());
      const auto [lowest, highest] = std::ranges::minmax(clip.samples);
      // -3 decibels is a peak of about 0.71 of full scale, in either direction.
      EXPECT_LE(20 * std::log10(std::max(-lowest, highest)), -3);
      EXPECT_GT(level_in_decibels(clip.samples), -36);
      EXPECT_NEAR(clip.samples.front(), 0, 0.02);
      EXPECT_NEAR(clip.samples.back(), 0, 0.02);
    }
  }
}

TEST(Clips, AreNoCopiesOfEachOtherAtAnyLevel) {
  // A thousand samples from all over each clip, scaled to unit length.
  std::map<std::string, std::vector<float>> outlines;
  for (const std::string& stem : stems()) {
    const std::vector<float> samples = decode(stem + ".caf").samples;
    ASSERT_FALSE(samples.empty()) << stem;
    std::vector<float> outline(1000);
    for (std::size_t i = 0; i < outline.size(); ++i) {
      // Multiplied before it is divided, to spread the picks evenly: of 44100 samples, i = 999
      // takes number 44055.
      outline[i] = samples[i * samples.size() / outline.size()];
    }
    const double length = std::sqrt(dot(outline, outline));
    for (float& sample : outline) sample /= length;
    for (const auto& [other, its_outline] : outlines) {
      // For outlines of unit length this is 1 for a copy at any volume and -1 for an inverted one,
      // which abs() catches too.
      EXPECT_LT(std::abs(dot(outline, its_outline)), 0.8) << stem << " and " << other;
    }
    outlines[stem] = outline;
  }
}

TEST(Clips, LastAsManyFramesAsTheirNamesSay) {
  // The first number is the length in frames, 30 to the second: giggle_55_01 must last 55 / 30 =
  // 1.83 s. A number with a leading zero is no length, so such names are passed over.
  const std::regex timed(R"([a-z_]+_([1-9]\d*)(_\d+)*)");
  int checked = 0;
  for (const std::string& stem : stems()) {
    std::smatch match;
    if (!std::regex_match(stem, match, timed)) continue;
    EXPECT_NEAR(decode(stem + ".ogg").seconds() * 30, std::stoi(match[1]), 0.1) << stem;
    ++checked;
  }
  // Without this the test would pass if no name matched.
  EXPECT_GT(checked, 0);
}

TEST(Music, LoopsWithoutAJumpOrAGapAndStaysBelowTheVoices) {
  for (const char* ending : endings) {
    SCOPED_TRACE(ending);
    const Decoded clip = decode(music + ending);
    ASSERT_FALSE(clip.samples.empty());
    EXPECT_NEAR(clip.seconds(), 52.5, 7.5);

    const std::span<const float> samples = clip.samples;
    const int channels = clip.info.channels;
    for (int channel = 0; channel < channels; ++channel) {
      // The last frame is followed by the first when the music loops, so each channel is compared
      // with itself across the seam.
      EXPECT_NEAR(samples.last(channels)[channel], samples[channel], 0.004);
    }
    // A twentieth of a second, all channels together: 2 * 44100 / 20 = 4410 samples for stereo at
    // 44100 Hz.
    const std::size_t moment = channels * clip.info.samplerate / 20;
    EXPECT_GT(level_in_decibels(samples.last(moment)), -60);
    EXPECT_GT(level_in_decibels(samples.first(moment)), -60);

    const double voice = level_in_decibels(decode(std::string("giggle_55_01") + ending).samples);
    EXPECT_NEAR(voice - level_in_decibels(samples), 10, 3);
  }
}

}  // namespace
