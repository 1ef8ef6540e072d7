/*
 * Turns a clip into the bytes of a sound file without touching the disk. The two public functions
 * differ in the format they hand to encode, which interleaves the channels, feeds them to
 * libsndfile in blocks and lets it write through the callbacks of MemoryFile into a string.
 */
#include "asset_builder/sound/encoding.hpp"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <sndfile.h>

namespace asset_builder::sound {
namespace {

/// The Vorbis encoder keeps what it is given on the stack.
constexpr std::size_t frames_at_a_time = 4096;

struct MemoryFile {
  std::string bytes;
  sf_count_t position = 0;

  static MemoryFile& of(void* self) { return *static_cast<MemoryFile*>(self); }

  static sf_count_t size(void* self) { return std::ssize(of(self).bytes); }
  static sf_count_t tell(void* self) { return of(self).position; }
  static sf_count_t seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_CUR ? tell(self) : whence == SEEK_END ? size(self) : 0;
    return of(self).position = origin + offset;
  }
  // Writing may start inside what is already there, as when a header is filled in afterwards, so
  // the string grows but never shrinks: 8 bytes at position 4 of 100 leave 100.
  static sf_count_t write(const void* data, sf_count_t count, void* self) {
    auto& [bytes, position] = of(self);
    bytes.resize(std::max(size(self), position + count));
    std::copy_n(static_cast<const char*>(data), count, bytes.begin() + position);
    position += count;
    return count;
  }
};

std::string encode(const Clip& clip, int format) {
  MemoryFile memory;
  SF_VIRTUAL_IO access{.get_filelen = MemoryFile::size,
                       .seek = MemoryFile::seek,
                       .write = MemoryFile::write,
                       .tell = MemoryFile::tell};
  SF_INFO info{
      .samplerate = sample_rate, .channels = static_cast<int>(clip.size()), .format = format};
  // Closing may still write into memory, so memory is declared first and outlives the handle.
  std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&access, SFM_WRITE, &info, &memory), sf_close);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  double quality = 0.6;
  sf_command(file.get(), SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);

  // The first channel sets the length, so the clip needs at least one channel and all must be
  // equally long. The count passed on is of single values: 4096 stereo frames make 8192.
  for (std::size_t start = 0; start < clip[0].size(); start += frames_at_a_time) {
    Samples frames;
    for (std::size_t i = start; i < std::min(start + frames_at_a_time, clip[0].size()); ++i) {
      for (const Samples& channel : clip) frames.push_back(channel[i]);
    }
    if (sf_write_float(file.get(), frames.data(), std::ssize(frames)) != std::ssize(frames)) {
      throw std::runtime_error(sf_strerror(file.get()));
    }
  }
  // The last data and the final header are written on closing, so this must come before the bytes
  // are taken.
  file.reset();
  return std::move(memory.bytes);
}

}  // namespace

std::string to_ogg(const Clip& clip) {
  return encode(clip, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
}

std::string to_caf(const Clip& clip) {
  return encode(clip, SF_FORMAT_CAF | SF_FORMAT_PCM_16);
}

}  // namespace asset_builder::sound
