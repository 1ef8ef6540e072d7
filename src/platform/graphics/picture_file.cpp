#include "platform/graphics/picture_file.hpp"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <SDL_image.h>
#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace nidrello::picture_file {
namespace {

constexpr float longest_side = 8192;
constexpr float most_pixels = 4096 * 4096;
constexpr int jpeg_quality = 90;
// What a PNG may make its decoder inflate besides its pixels, in compressed texts and colour
// profiles together: far above a usual profile and some metadata, far below a stall at its show.
constexpr std::size_t most_inflated_besides_pixels = 256 << 10;

constexpr std::string_view png_signature = "\x89PNG\r\n\x1a\n";
/// The signature and the header chunk, which must come first.
constexpr std::size_t png_header_bytes = 33;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

void start_codecs() {
  [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

template <class Save>
std::string encode(const Bitmap& bitmap, Save save) {
  start_codecs();
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
                            const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                            bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface};
  if (!surface) return {};

  std::string bytes;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  return save(surface.get(), &stream) == 0 ? bytes : std::string{};
}

std::uint32_t big_endian_at(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = at; i < at + 4; ++i)
    value = value << 8 | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

/// Bytes that a zlib stream inflates to, counted until they pass `most` or the stream stops.
std::size_t inflated_size(std::string_view stream, std::size_t most) {
  z_stream inflating{};
  if (inflateInit(&inflating) != Z_OK) return most + 1;
  inflating.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  inflating.avail_in = static_cast<uInt>(stream.size());
  std::array<Bytef, 16 << 10> scratch;
  std::size_t total = 0;
  for (int result = Z_OK; result == Z_OK && total <= most;) {
    inflating.next_out = scratch.data();
    inflating.avail_out = scratch.size();
    result = inflate(&inflating, Z_NO_FLUSH);
    total += scratch.size() - inflating.avail_out;
  }
  inflateEnd(&inflating);
  return total;
}

/// The compressed text or profile of a chunk that the decoder inflates besides the pixels, found
/// as the decoder finds it. Where a name is too long or a method unknown, the decoder skips the
/// chunk; this takes it all the same, so as to count more than the decoder inflates, never less.
std::string_view inflated_part(std::string_view type, std::string_view data) {
  const auto past_text = [&data](std::size_t from) {
    const std::size_t end = data.find('\0', std::min(from, data.size()));
    return end == std::string_view::npos ? data.size() : end + 1;
  };
  const auto rest = [&data](std::size_t from) {
    return from < data.size() ? data.substr(from) : std::string_view{};
  };
  // A name, then after its end the method; iCCP's profile and zTXt's text follow it.
  const std::size_t named = past_text(0);
  if (type == "zTXt" || type == "iCCP") return named < data.size() ? rest(named + 1) : "";
  if (type != "iTXt" || named + 1 >= data.size() || data[named] == '\0') return "";
  // A flag that it is compressed, the method, the language and the translated name.
  return rest(past_text(past_text(named + 2)));
}

/// Rows of one pass over a PNG's picture: how many, and the bytes of each with its filter type.
struct PngPass {
  std::uint64_t rows = 0;
  std::uint64_t row_bytes = 0;
};

/// The passes that a PNG's header names, the seven of Adam7 when it is interlaced, with those that
/// hold no pixel left out. None for a header that the decoder refuses.
std::optional<std::vector<PngPass>> png_passes(std::string_view header) {
  // The most that the decoder takes a side.
  constexpr std::uint32_t longest = 1'000'000;
  if (header.size() != 13) return std::nullopt;
  const std::uint32_t width = big_endian_at(header, 0), height = big_endian_at(header, 4);
  const auto depth = static_cast<std::uint8_t>(header[8]);
  const auto colour = static_cast<std::uint8_t>(header[9]);
  const bool interlaced = header[12] == 1;
  if (width == 0 || height == 0 || width > longest || height > longest) return std::nullopt;
  if (header[10] != 0 || header[11] != 0 || (header[12] != 0 && !interlaced)) return std::nullopt;
  // The depths that each colour type may have, and its samples a pixel.
  const bool low_depth = depth == 1 || depth == 2 || depth == 4;
  int samples = 0;
  if (colour == 0 && (low_depth || depth == 8 || depth == 16)) samples = 1;
  if (colour == 3 && (low_depth || depth == 8)) samples = 1;
  if ((colour == 2 || colour == 4 || colour == 6) && (depth == 8 || depth == 16)) {
    samples = colour == 2 ? 3 : colour == 4 ? 2 : 4;
  }
  if (samples == 0) return std::nullopt;

  struct Step {
    std::uint32_t x, y, dx, dy;
  };
  constexpr Step whole[] = {{0, 0, 1, 1}};
  constexpr Step adam7[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                            {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  std::vector<PngPass> passes;
  for (const auto& [x, y, dx, dy] : interlaced ? std::span<const Step>{adam7} : whole) {
    const std::uint64_t columns = (std::uint64_t{width} + dx - 1 - x) / dx;
    const std::uint64_t rows = (std::uint64_t{height} + dy - 1 - y) / dy;
    if (columns > 0 && rows > 0) passes.push_back({rows, 1 + (columns * samples * depth + 7) / 8});
  }
  return passes;
}

/// Deflate blocks that encoders write for image data of that size, and more: zlib ends a block
/// after thousands of codes, with as little memory as encoders give it. Each block costs the
/// decoder a new start, and one that brings code tables of its own some microseconds.
std::uint64_t most_png_blocks(std::uint64_t image_bytes) {
  return 64 + image_bytes / 2048;
}

/// Inflates a PNG's image data as the decoder will, chunk by chunk, into a small scratch buffer,
/// and follows its rows: each begins with a filter type that the decoder knows.
class PngData {
 public:
  explicit PngData(std::vector<PngPass> passes) : passes_{std::move(passes)} {
    for (const PngPass& pass : passes_) left_ += pass.rows * pass.row_bytes;
    rows_bytes_ = left_;
    most_blocks_ = most_png_blocks(left_);
    started_ = inflateInit(&stream_) == Z_OK;
  }
  ~PngData() { inflateEnd(&stream_); }
  PngData(const PngData&) = delete;
  PngData& operator=(const PngData&) = delete;

  /// Why the data is refused: damaged, more than the rows, rows with an unknown filter type, or
  /// more blocks than encoders write. None while it may go on.
  Fault take(std::string_view data) {
    // What follows the end of the data, the decoder passes over.
    if (ended_) return std::nullopt;
    if (!started_) return "damaged: its image data cannot be inflated";
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    std::array<Bytef, 32 << 10> scratch;
    do {
      stream_.next_out = scratch.data();
      stream_.avail_out = scratch.size();
      // Stops before every block too, and after the last, so that the blocks are counted.
      const int result = inflate(&stream_, Z_BLOCK);
      if (result == Z_BUF_ERROR) break;  // The rest is in the next chunk.
      if (result != Z_OK && result != Z_STREAM_END)
        return "damaged: its image data cannot be inflated";
      ended_ = result == Z_STREAM_END;
      const bool before_block = (stream_.data_type & 128) != 0 && (stream_.data_type & 64) == 0;
      if (before_block && ++blocks_ > most_blocks_) {
        return fmt::format("deflate blocks: more than {0}, at most {0}", most_blocks_);
      }
      if (Fault fault = follow_rows({scratch.data(), scratch.size() - stream_.avail_out})) {
        return fault;
      }
    } while (!ended_ && (stream_.avail_in > 0 || stream_.avail_out == 0));
    return std::nullopt;
  }

  /// Whether the data has ended, with the last of the rows.
  bool complete() const { return ended_ && left_ == 0; }

 private:
  Fault follow_rows(std::span<const Bytef> out) {
    if (out.size() > left_) {
      return fmt::format("rows: image data past their {} bytes", rows_bytes_);
    }
    left_ -= out.size();
    for (std::size_t at = 0; at < out.size();) {
      if (in_row_ == 0 && out[at] > 4) {
        return fmt::format("damaged: a row of unknown filter type {}", out[at]);
      }
      const std::uint64_t step = std::min<std::uint64_t>(out.size() - at, row_left());
      at += step;
      in_row_ += step;
      if (in_row_ == passes_[pass_].row_bytes) {
        in_row_ = 0;
        if (++row_ == passes_[pass_].rows) row_ = 0, ++pass_;
      }
    }
    return std::nullopt;
  }

  std::uint64_t row_left() const { return passes_[pass_].row_bytes - in_row_; }

  std::vector<PngPass> passes_;
  std::uint64_t left_ = 0, rows_bytes_ = 0, most_blocks_ = 0, blocks_ = 0;
  std::size_t pass_ = 0;
  std::uint64_t row_ = 0, in_row_ = 0;
  z_stream stream_{};
  bool started_ = false, ended_ = false;
};

Fault png_fault(std::string_view bytes) {
  std::optional<PngData> data;
  bool in_data = false, past_data = false;
  std::size_t inflated = 0;
  for (std::size_t at = png_signature.size(); bytes.size() - at >= 12;) {
    const std::uint32_t length = big_endian_at(bytes, at);
    if (length > bytes.size() - at - 12) return "damaged: a chunk runs past the end of the file";
    const std::string_view type_and_data = bytes.substr(at + 4, 4 + std::size_t{length});
    const auto* const start = reinterpret_cast<const Bytef*>(type_and_data.data());
    const std::string_view type = type_and_data.substr(0, 4);
    if (crc32(0, start, static_cast<uInt>(type_and_data.size())) !=
        big_endian_at(bytes, at + 8 + length)) {
      return fmt::format("damaged: a chunk of type {} fails its checksum", type);
    }
    if ((at == png_signature.size()) != (type == "IHDR")) return "damaged: its header is not first";
    if (type == "IHDR") {
      std::optional<std::vector<PngPass>> passes = png_passes(type_and_data.substr(4));
      if (!passes) return "damaged: a header that the decoder refuses";
      data.emplace(*std::move(passes));
    }
    // The decoder reads the image data from the first run of chunks, which must hold every row.
    if (type == "IDAT") {
      in_data = true;
      if (Fault fault = data->take(type_and_data.substr(4))) return fault;
    } else if (in_data) {
      if (!data->complete()) return "damaged: its image data ends before its rows";
      in_data = false, past_data = true;
    }
    if (type == "IEND") return past_data ? Fault{} : "damaged: no image data";
    if (const std::string_view part = inflated_part(type, type_and_data.substr(4)); !part.empty()) {
      inflated += inflated_size(part, most_inflated_besides_pixels - inflated);
      if (inflated > most_inflated_besides_pixels) {
        return fmt::format("texts and profiles: more than {0} bytes inflated, at most {0}",
                           most_inflated_besides_pixels);
      }
    }
    at += 12 + std::size_t{length};
  }
  return "damaged: it ends before its last chunk";
}

enum class Marker { stuffed, fill, alone, segment, frame, scan, end, unknown };

/// What the byte after an FF is to the JPEG decoder. It reads only these frame types, knows no
/// other markers, and takes a second start of image for none.
Marker jpeg_marker(std::uint8_t code) {
  if (code == 0x00) return Marker::stuffed;
  if (code == 0xff) return Marker::fill;
  if (code == 0x01 || (code >= 0xd0 && code <= 0xd7)) return Marker::alone;
  if (code == 0xd9) return Marker::end;
  if (code == 0xda) return Marker::scan;
  if (code == 0xc0 || code == 0xc1 || code == 0xc2 || code == 0xc9 || code == 0xca) {
    return Marker::frame;
  }
  const bool tables = code == 0xc4 || code == 0xcc || (code >= 0xdb && code <= 0xdd);
  const bool application = code >= 0xe0 && code <= 0xef;
  return tables || application || code == 0xfe ? Marker::segment : Marker::unknown;
}

/// Scans beyond those that encoders write cost the decoder their own set-up, however few blocks
/// each visits.
constexpr int most_jpeg_scans = 32;
/// Each scan decodes again every block of the components that it names. libjpeg's progressive
/// scripts decode each block at most 6 times (grey, CMYK and unsubsampled colour; 5.33 times in
/// the usual 4:2:0), and a baseline picture once.
constexpr std::uint64_t most_jpeg_visits_a_block = 6;

/// The blocks of a JPEG frame, and those that its scans visit.
class JpegBlocks {
 public:
  /// From the frame header's data; none where it names no block or a sampling the decoder refuses.
  static std::optional<JpegBlocks> of_frame(std::string_view data) {
    if (data.size() < 6) return std::nullopt;
    JpegBlocks frame;
    frame.height_ = byte(data, 1) << 8 | byte(data, 2);
    frame.width_ = byte(data, 3) << 8 | byte(data, 4);
    const std::size_t count = byte(data, 5);
    if (count == 0 || data.size() < 6 + 3 * count) return std::nullopt;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t sampling = byte(data, 7 + 3 * i);
      const Component component{byte(data, 6 + 3 * i), sampling >> 4, sampling & 0xf};
      if (component.across < 1 || component.across > 4 || component.down < 1 ||
          component.down > 4) {
        return std::nullopt;
      }
      frame.most_across_ = std::max(frame.most_across_, component.across);
      frame.most_down_ = std::max(frame.most_down_, component.down);
      frame.components_.push_back(component);
    }
    if (frame.blocks() == 0) return std::nullopt;
    return frame;
  }

  /// The picture's own blocks, as the decoder keeps them: a single component's alone, else those of
  /// whole MCUs, which reach past the picture's edges.
  std::uint64_t blocks() const {
    if (components_.size() == 1) return alone(components_[0]);
    std::uint64_t in_mcu = 0;
    for (const Component& component : components_) in_mcu += component.across * component.down;
    return mcus() * in_mcu;
  }

  /// Adds the blocks that a scan header's data visits; false where it names a component that the
  /// frame lacks, or one twice.
  bool visit(std::string_view data) {
    const std::size_t count = data.empty() ? 0 : byte(data, 0);
    if (count == 0 || count > 4 || data.size() < 1 + 2 * count) return false;
    std::uint64_t in_mcu = 0, alone_blocks = 0;
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t id = byte(data, 1 + 2 * i);
      const auto found = std::ranges::find(components_, id, &Component::id);
      if (found == components_.end()) return false;
      for (std::size_t before = 0; before < i; ++before) {
        if (byte(data, 1 + 2 * before) == id) return false;
      }
      in_mcu += found->across * found->down;
      alone_blocks = alone(*found);
    }
    // One component is decoded block by block; several, MCU by MCU.
    visits_ += count == 1 ? alone_blocks : mcus() * in_mcu;
    return true;
  }

  /// Why the scans visit too many blocks, or none.
  Fault visits_fault() const {
    const std::uint64_t most = most_jpeg_visits_a_block * blocks();
    if (visits_ <= most) return std::nullopt;
    return fmt::format("block visits: {}, at most {} ({} a block)", visits_, most,
                       most_jpeg_visits_a_block);
  }

 private:
  struct Component {
    std::uint8_t id;
    int across, down;
  };

  static std::uint8_t byte(std::string_view data, std::size_t at) {
    return static_cast<std::uint8_t>(data[at]);
  }
  static std::uint64_t up_to(std::uint64_t value, std::uint64_t step) {
    return (value + step - 1) / step;
  }
  std::uint64_t mcus() const {
    return up_to(width_, 8 * most_across_) * up_to(height_, 8 * most_down_);
  }
  std::uint64_t alone(const Component& component) const {
    return up_to(up_to(width_ * component.across, most_across_), 8) *
           up_to(up_to(height_ * component.down, most_down_), 8);
  }

  std::uint64_t width_ = 0, height_ = 0;
  int most_across_ = 1, most_down_ = 1;
  std::vector<Component> components_;
  std::uint64_t visits_ = 0;
};

/// Past the segments to the entropy-coded data, and through it to the end marker. Arithmetic-coded
/// frames are refused: their decoder does the full work of a block from no data at all, where the
/// Huffman decoder stops at the end of a scan's data, and with data it takes three times as long a
/// block or more.
Fault jpeg_fault(std::string_view bytes) {
  std::optional<JpegBlocks> frame;
  int scans = 0;
  std::size_t at = 2;
  while (at + 2 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xff) {
      // Entropy-coded data, which only a scan may have.
      if (scans == 0) return "damaged: data outside a scan";
      const std::size_t marker = bytes.find('\xff', at);
      if (marker == std::string_view::npos) return "damaged: it ends before its end marker";
      at = marker;
      continue;
    }
    const auto code = static_cast<std::uint8_t>(bytes[at + 1]);
    const Marker marker = jpeg_marker(code);
    switch (marker) {
      case Marker::end:
        if (scans == 0) return "damaged: no scan";
        return frame->visits_fault();
      case Marker::fill: ++at; continue;
      case Marker::stuffed:
        if (scans == 0) return "damaged: data outside a scan";
        at += 2;
        continue;
      case Marker::alone: at += 2; continue;
      case Marker::unknown:
        return fmt::format("damaged: a marker unknown to the decoder, {:02X}", code);
      case Marker::frame:
        if (frame) return "damaged: a second frame";
        if (code == 0xc9 || code == 0xca) return "arithmetic coding, which is refused";
        break;
      case Marker::scan:
        if (!frame) return "damaged: a scan before the frame";
        if (++scans > most_jpeg_scans) {
          return fmt::format("scans: more than {0}, at most {0}", most_jpeg_scans);
        }
        break;
      case Marker::segment: break;
    }
    if (at + 4 > bytes.size()) return "damaged: it ends in a segment";
    const std::size_t length =
        static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
    if (length < 2 || at + 2 + length > bytes.size()) {
      return "damaged: a segment runs past the end of the file";
    }
    const std::string_view data = bytes.substr(at + 4, length - 2);
    if (marker == Marker::frame && !(frame = JpegBlocks::of_frame(data))) {
      return "damaged: a frame header that the decoder refuses";
    }
    if (marker == Marker::scan && !frame->visit(data)) {
      return "damaged: a scan header that the decoder refuses";
    }
    at += 2 + length;
  }
  return "damaged: it ends before its end marker";
}

enum class Format { png, jpeg };

/// A picture's format and size from its header, or why there is none.
struct Header {
  Format format = Format::png;
  std::optional<Vec2> size;
  std::string fault;
};

Header refused_header(Format format, std::string why) {
  return {format, std::nullopt, std::move(why)};
}

std::string decoder_says(const char* message) {
  return fmt::format("its decoder says: {}", message);
}

/// Where the JPEG decoder's errors jump back to, with their message.
struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf back{};
  std::array<char, JMSG_LENGTH_MAX> message{};
};

/// A JPEG decoder's state, kept by the caller of the function that its errors jump back into.
struct JpegReading {
  JpegErrors errors;
  jpeg_decompress_struct reader{};
  /// Where a row goes when the pixels are not kept.
  std::vector<std::uint8_t> row;

  /// It prints nothing. A strict one stops at its first warning as at an error: a warning says
  /// that it makes up what the file lacks, which can cost it far more than what is there.
  explicit JpegReading(bool strict) {
    reader.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = [](j_common_ptr self) {
      auto* const errors = reinterpret_cast<JpegErrors*>(self->err);
      self->err->format_message(self, errors->message.data());
      std::longjmp(errors->back, 1);
    };
    errors.manager.output_message = [](j_common_ptr) {};
    if (strict) {
      errors.manager.emit_message = [](j_common_ptr self, int level) {
        if (level < 0) self->err->error_exit(self);
      };
    }
  }

  /// From the file when there is one, else from the bytes.
  void read_from(std::FILE* file, std::string_view bytes) {
    if (file != nullptr) {
      std::rewind(file);
      jpeg_stdio_src(&reader, file);
    } else {
      jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    }
  }
};

/// As the JPEG decoder reads it: the markers up to the first scan, with nothing decoded.
Header jpeg_header(std::FILE* file, std::string_view bytes) {
  JpegReading reading{false};
  if (setjmp(reading.errors.back) != 0) {
    jpeg_destroy_decompress(&reading.reader);
    return refused_header(Format::jpeg, decoder_says(reading.errors.message.data()));
  }
  jpeg_create_decompress(&reading.reader);
  reading.read_from(file, bytes);
  jpeg_read_header(&reading.reader, TRUE);
  const Vec2 size{reading.reader.image_width, reading.reader.image_height};
  jpeg_destroy_decompress(&reading.reader);
  return {Format::jpeg, size, ""};
}

/// The product of two bytes as fractions of 255, rounded.
std::uint8_t times(unsigned a, unsigned b) {
  const unsigned product = a * b + 128;
  return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

/// Four inks to opaque RGB in place, as the common decoders convert them: each channel is the
/// product of the complements of its ink and of black. Where the Adobe marker is, the file holds
/// those complements, as the common encoders write them.
void inks_to_rgb(std::span<std::uint8_t> row, bool inverted) {
  for (std::size_t at = 0; at + 4 <= row.size(); at += 4) {
    std::uint8_t* const pixel = &row[at];
    const unsigned black = inverted ? pixel[3] : 255 - pixel[3];
    for (int i = 0; i < 3; ++i) pixel[i] = times(inverted ? pixel[i] : 255 - pixel[i], black);
    pixel[3] = 255;
  }
}

/// Decodes the JPEG strictly to opaque RGB with a byte of alpha, into `bitmap` when it is given,
/// else a row at a time into none. Why the decoder refuses it, or none.
Fault read_jpeg(JpegReading& reading, std::FILE* file, std::string_view bytes, Bitmap* bitmap) {
  jpeg_decompress_struct& reader = reading.reader;
  if (setjmp(reading.errors.back) != 0) {
    jpeg_destroy_decompress(&reader);
    return decoder_says(reading.errors.message.data());
  }
  jpeg_create_decompress(&reader);
  reading.read_from(file, bytes);
  jpeg_read_header(&reader, TRUE);
  const bool inks = reader.jpeg_color_space == JCS_CMYK || reader.jpeg_color_space == JCS_YCCK;
  reader.out_color_space = inks ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&reader);
  const std::size_t row_bytes = std::size_t{4} * reader.output_width;
  if (bitmap != nullptr) {
    bitmap->width = static_cast<int>(reader.output_width);
    bitmap->height = static_cast<int>(reader.output_height);
    bitmap->pixels.resize(row_bytes * reader.output_height);
  } else {
    reading.row.resize(row_bytes);
  }
  while (reader.output_scanline < reader.output_height) {
    std::uint8_t* row = bitmap != nullptr
                            ? bitmap->pixels.data() + row_bytes * reader.output_scanline
                            : reading.row.data();
    jpeg_read_scanlines(&reader, &row, 1);
    if (inks && bitmap != nullptr) inks_to_rgb({row, row_bytes}, reader.saw_Adobe_marker);
  }
  jpeg_finish_decompress(&reader);
  jpeg_destroy_decompress(&reader);
  return std::nullopt;
}

/// A PNG decoder's state, kept by the caller of the function that its errors jump back into. Its
/// errors stop it, with their message; its warnings, common in good files, do not.
struct PngReading {
  PngReading()
      : png{png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &PngReading::error,
                                   [](png_structp, png_const_charp) {})},
        info{png != nullptr ? png_create_info_struct(png) : nullptr} {}
  ~PngReading() { png_destroy_read_struct(&png, &info, nullptr); }
  PngReading(const PngReading&) = delete;
  PngReading& operator=(const PngReading&) = delete;

  bool started() const { return info != nullptr; }

  /// From the file when there is one, else from the bytes.
  void read_from(std::FILE* file, std::string_view from) {
    if (file != nullptr) {
      std::rewind(file);
      png_init_io(png, file);
    } else {
      bytes = from;
      png_set_read_fn(png, this, [](png_structp png, png_bytep data, std::size_t size) {
        auto& self = *static_cast<PngReading*>(png_get_io_ptr(png));
        // As the decoder says it of a file that ends too soon.
        if (size > self.bytes.size()) png_error(png, "Read Error");
        std::copy_n(self.bytes.data(), size, data);
        self.bytes.remove_prefix(size);
      });
    }
  }

  static void error(png_structp png, png_const_charp message) {
    auto& self = *static_cast<PngReading*>(png_get_error_ptr(png));
    self.say(message);
    png_longjmp(png, 1);
  }

  /// Of a header, the warnings say what its error does not: which of its fields is wrong.
  void tell_warnings() {
    png_set_error_fn(png, this, &PngReading::error, [](png_structp png, png_const_charp message) {
      static_cast<PngReading*>(png_get_error_ptr(png))->say(message);
    });
  }

  /// Adds to what the decoder has said, as far as there is room.
  void say(std::string_view words) {
    const std::size_t used = std::string_view{message.data()}.size();
    const std::size_t room = message.size() - 1 - used;
    const auto end =
        fmt::format_to_n(message.data() + used, room, "{}{}", used > 0 ? "; " : "", words);
    *std::min(end.out, message.data() + message.size() - 1) = '\0';
  }

  png_structp png;
  png_infop info;
  std::array<char, 256> message{};
  std::string_view bytes;
  /// Where the rows go: into a bitmap's pixels, or, when they are not kept, all into one.
  std::vector<png_bytep> rows;
  std::vector<std::uint8_t> row;
};

/// As the PNG decoder reads it from the signature and the header chunk alone, with their checksum.
Header png_header(std::string_view start) {
  PngReading reading;
  if (!reading.started()) return refused_header(Format::png, "its decoder cannot start");
  reading.tell_warnings();
  if (setjmp(png_jmpbuf(reading.png)) != 0) {
    return refused_header(Format::png, decoder_says(reading.message.data()));
  }
  png_set_progressive_read_fn(reading.png, nullptr, nullptr, nullptr, nullptr);
  const std::string_view header = start.substr(0, png_header_bytes);
  png_process_data(reading.png, reading.info,
                   reinterpret_cast<png_bytep>(const_cast<char*>(header.data())), header.size());
  const Vec2 size{png_get_image_width(reading.png, reading.info),
                  png_get_image_height(reading.png, reading.info)};
  // The decoder takes no side of 0.
  if (size.x == 0) return refused_header(Format::png, "damaged: it ends in its header");
  return {Format::png, size, ""};
}

/// Decodes the PNG to 8 bits of red, green, blue and alpha, into `bitmap` when it is given, else a
/// row at a time into one. Why the decoder refuses it, or none.
Fault read_png(PngReading& reading, std::FILE* file, std::string_view bytes, Bitmap* bitmap) {
  if (!reading.started()) return "its decoder cannot start";
  png_structp png = reading.png;
  png_infop info = reading.info;
  if (setjmp(png_jmpbuf(png)) != 0) return decoder_says(reading.message.data());
  reading.read_from(file, bytes);
  png_read_info(png, info);
  // 16 bits to their high byte, as the general loader reduced them; a palette to its colours; grey
  // of fewer than 8 bits to 8; a transparent colour or grey to alpha; grey to red, green and blue;
  // and opaque alpha to what has none.
  png_set_strip_16(png);
  png_set_expand(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const std::size_t row_bytes = std::size_t{4} * width;
  if (png_get_rowbytes(png, info) != row_bytes) return "its decoder gives it in another form";
  if (bitmap != nullptr) {
    bitmap->width = static_cast<int>(width);
    bitmap->height = static_cast<int>(height);
    bitmap->pixels.resize(row_bytes * height);
    reading.rows.resize(height);
    for (png_uint_32 y = 0; y < height; ++y) reading.rows[y] = &bitmap->pixels[row_bytes * y];
    png_read_image(png, reading.rows.data());
  } else {
    reading.row.resize(row_bytes);
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, reading.row.data(), nullptr);
    }
  }
  // The chunks after the rows are the walk's to judge, as the general loader left them.
  return std::nullopt;
}

/// The format by its signature alone, and so the only decoder that may read the file.
Header read_header(std::string_view start, std::FILE* file) {
  if (start.starts_with(png_signature)) return png_header(start);
  if (start.starts_with("\xff\xd8")) return jpeg_header(file, start);
  return refused_header(Format::png, "damaged: neither PNG nor JPEG");
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

Header read_header(std::FILE* file) {
  std::array<char, png_header_bytes> start{};
  return read_header({start.data(), std::fread(start.data(), 1, start.size(), file)}, file);
}

}  // namespace

std::optional<Vec2> read_size(const std::string& path) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return std::nullopt;
  const std::optional<Vec2> size = read_header(file.get()).size;
  const bool sensible = size && size->x <= longest_side && size->y <= longest_side &&
                        size->x * size->y <= most_pixels;
  return sensible ? size : std::nullopt;
}

PictureHeader header(std::string_view bytes) {
  Header header = read_header(bytes, nullptr);
  return {header.size, std::move(header.fault)};
}

Fault fault(std::string_view bytes) {
  if (bytes.starts_with(png_signature)) return png_fault(bytes);
  if (bytes.starts_with("\xff\xd8")) return jpeg_fault(bytes);
  return "damaged: neither PNG nor JPEG";
}

Fault decoded_fault(std::string_view bytes) {
  if (Fault found = fault(bytes)) return found;
  if (bytes.starts_with("\xff\xd8")) {
    JpegReading reading{true};
    return read_jpeg(reading, nullptr, bytes, nullptr);
  }
  PngReading reading;
  return read_png(reading, nullptr, bytes, nullptr);
}

Decoded decode(const std::string& path, Vec2 size) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return {};
  // A download may have replaced the file since its size was read. The header read here is of the
  // very file that is decoded, and a file that has changed is not this decoder's to judge.
  const Header header = read_header(file.get());
  if (header.size != size) return {};
  Decoded decoded;
  Fault refusal;
  if (header.format == Format::jpeg) {
    JpegReading reading{true};
    refusal = read_jpeg(reading, file.get(), {}, &decoded.bitmap);
  } else {
    PngReading reading;
    refusal = read_png(reading, file.get(), {}, &decoded.bitmap);
  }
  if (refusal) return {.refused = true, .why = *std::move(refusal)};
  return decoded;
}

std::string encode_png(const Bitmap& bitmap) {
  return encode(bitmap,
                [](SDL_Surface* from, SDL_RWops* to) { return IMG_SavePNG_RW(from, to, 0); });
}

std::string encode_jpeg(const Bitmap& bitmap) {
  return encode(bitmap, [](SDL_Surface* from, SDL_RWops* to) {
    return IMG_SaveJPG_RW(from, to, 0, jpeg_quality);
  });
}

Bitmap take_surface(SDL_Surface* surface) {
  Surface owned{surface, SDL_FreeSurface};
  if (owned && owned->format->format != SDL_PIXELFORMAT_RGBA32) {
    owned.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!owned) return {};

  Bitmap bitmap{owned->w, owned->h, {}};
  const std::ptrdiff_t row_bytes = std::ptrdiff_t{4} * bitmap.width;
  bitmap.pixels.reserve(row_bytes * bitmap.height);
  const auto* row = static_cast<const std::uint8_t*>(owned->pixels);
  for (int y = 0; y < bitmap.height; ++y, row += owned->pitch) {
    bitmap.pixels.insert(bitmap.pixels.end(), row, row + row_bytes);
  }
  return bitmap;
}

}  // namespace nidrello::picture_file
