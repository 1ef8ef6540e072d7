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
#include <jpeglib.h>
#include <zlib.h>

namespace nidrello::picture_file {
namespace {

constexpr float longest_side = 8192;
constexpr float most_pixels = 4096 * 4096;
constexpr int jpeg_quality = 90;
// What a PNG may make its decoder inflate besides its pixels, in compressed texts and colour
// profiles together: far above a usual profile and some metadata, far below a stall at its show.
constexpr std::size_t most_inflated_besides_pixels = 256 << 10;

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
    most_blocks_ = most_png_blocks(left_);
    started_ = inflateInit(&stream_) == Z_OK;
  }
  ~PngData() { inflateEnd(&stream_); }
  PngData(const PngData&) = delete;
  PngData& operator=(const PngData&) = delete;

  /// False once the data is refused: damaged, more than the rows, rows with an unknown filter
  /// type, or more blocks than encoders write.
  bool take(std::string_view data) {
    // What follows the end of the data, the decoder passes over.
    if (ended_) return true;
    if (!started_) return false;
    stream_.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_.avail_in = static_cast<uInt>(data.size());
    std::array<Bytef, 32 << 10> scratch;
    do {
      stream_.next_out = scratch.data();
      stream_.avail_out = scratch.size();
      // Stops before every block too, and after the last, so that the blocks are counted.
      const int result = inflate(&stream_, Z_BLOCK);
      if (result == Z_BUF_ERROR) break;  // The rest is in the next chunk.
      if (result != Z_OK && result != Z_STREAM_END) return false;
      ended_ = result == Z_STREAM_END;
      const bool before_block = (stream_.data_type & 128) != 0 && (stream_.data_type & 64) == 0;
      if (before_block && ++blocks_ > most_blocks_) return false;
      if (!follow_rows({scratch.data(), scratch.size() - stream_.avail_out})) return false;
    } while (!ended_ && (stream_.avail_in > 0 || stream_.avail_out == 0));
    return true;
  }

  /// Whether the data has ended, with the last of the rows.
  bool complete() const { return ended_ && left_ == 0; }

 private:
  bool follow_rows(std::span<const Bytef> out) {
    if (out.size() > left_) return false;
    left_ -= out.size();
    for (std::size_t at = 0; at < out.size();) {
      if (in_row_ == 0 && out[at] > 4) return false;
      const std::uint64_t step = std::min<std::uint64_t>(out.size() - at, row_left());
      at += step;
      in_row_ += step;
      if (in_row_ == passes_[pass_].row_bytes) {
        in_row_ = 0;
        if (++row_ == passes_[pass_].rows) row_ = 0, ++pass_;
      }
    }
    return true;
  }

  std::uint64_t row_left() const { return passes_[pass_].row_bytes - in_row_; }

  std::vector<PngPass> passes_;
  std::uint64_t left_ = 0, most_blocks_ = 0, blocks_ = 0;
  std::size_t pass_ = 0;
  std::uint64_t row_ = 0, in_row_ = 0;
  z_stream stream_{};
  bool started_ = false, ended_ = false;
};

bool is_whole_png(std::string_view bytes) {
  constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
  if (!bytes.starts_with(signature)) return false;
  std::optional<PngData> data;
  bool in_data = false, past_data = false;
  std::size_t inflated = 0;
  for (std::size_t at = signature.size(); bytes.size() - at >= 12;) {
    const std::uint32_t length = big_endian_at(bytes, at);
    if (length > bytes.size() - at - 12) return false;
    const std::string_view type_and_data = bytes.substr(at + 4, 4 + std::size_t{length});
    const auto* const start = reinterpret_cast<const Bytef*>(type_and_data.data());
    if (crc32(0, start, static_cast<uInt>(type_and_data.size())) !=
        big_endian_at(bytes, at + 8 + length)) {
      return false;
    }
    const std::string_view type = type_and_data.substr(0, 4);
    if ((at == signature.size()) != (type == "IHDR")) return false;
    if (type == "IHDR") {
      std::optional<std::vector<PngPass>> passes = png_passes(type_and_data.substr(4));
      if (!passes) return false;
      data.emplace(*std::move(passes));
    }
    // The decoder reads the image data from the first run of chunks, which must hold every row.
    if (type == "IDAT") {
      in_data = true;
      if (!data->take(type_and_data.substr(4))) return false;
    } else if (in_data) {
      if (!data->complete()) return false;
      in_data = false, past_data = true;
    }
    if (type == "IEND") return past_data;
    if (const std::string_view part = inflated_part(type, type_and_data.substr(4)); !part.empty()) {
      inflated += inflated_size(part, most_inflated_besides_pixels - inflated);
      if (inflated > most_inflated_besides_pixels) return false;
    }
    at += 12 + std::size_t{length};
  }
  return false;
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

  bool is_within_bound() const { return visits_ <= most_jpeg_visits_a_block * blocks(); }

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
bool is_whole_jpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return false;
  std::optional<JpegBlocks> frame;
  int scans = 0;
  std::size_t at = 2;
  while (at + 2 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xff) {
      // Entropy-coded data, which only a scan may have.
      if (scans == 0) return false;
      const std::size_t marker = bytes.find('\xff', at);
      if (marker == std::string_view::npos) return false;
      at = marker;
      continue;
    }
    const auto code = static_cast<std::uint8_t>(bytes[at + 1]);
    const Marker marker = jpeg_marker(code);
    switch (marker) {
      case Marker::end: return scans > 0 && frame->is_within_bound();
      case Marker::fill: ++at; continue;
      case Marker::stuffed:
        if (scans == 0) return false;
        at += 2;
        continue;
      case Marker::alone: at += 2; continue;
      case Marker::unknown: return false;
      case Marker::frame:
        if (frame || code == 0xc9 || code == 0xca) return false;
        break;
      case Marker::scan:
        if (!frame || ++scans > most_jpeg_scans) return false;
        break;
      case Marker::segment: break;
    }
    if (at + 4 > bytes.size()) return false;
    const std::size_t length =
        static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
    if (length < 2 || at + 2 + length > bytes.size()) return false;
    const std::string_view data = bytes.substr(at + 4, length - 2);
    if (marker == Marker::frame && !(frame = JpegBlocks::of_frame(data))) return false;
    if (marker == Marker::scan && !frame->visit(data)) return false;
    at += 2 + length;
  }
  return false;
}

enum class Format { png, jpeg };

struct Header {
  Format format;
  Vec2 size;
};

struct JpegErrors {
  jpeg_error_mgr manager{};
  std::jmp_buf back{};
};

/// As the JPEG decoder reads it: the markers up to the first scan, with nothing decoded. From the
/// file when there is one, else from the bytes. None when the decoder refuses the header.
std::optional<Vec2> jpeg_size(std::FILE* file, std::string_view bytes) {
  jpeg_decompress_struct reader{};
  JpegErrors errors;
  reader.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = [](j_common_ptr self) {
    std::longjmp(reinterpret_cast<JpegErrors*>(self->err)->back, 1);
  };
  errors.manager.output_message = [](j_common_ptr) {};
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&reader);
    return std::nullopt;
  }
  jpeg_create_decompress(&reader);
  if (file != nullptr) {
    std::rewind(file);
    jpeg_stdio_src(&reader, file);
  } else {
    jpeg_mem_src(&reader, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  }
  jpeg_read_header(&reader, TRUE);
  const Vec2 size{reader.image_width, reader.image_height};
  jpeg_destroy_decompress(&reader);
  return size;
}

/// The format by its signature alone, and so the only decoder that may read the file.
std::optional<Header> read_header(std::string_view start, std::FILE* file) {
  if (start.starts_with("\x89PNG\r\n\x1a\n")) {
    constexpr std::uint32_t header_chunk = 0x49484452;
    if (start.size() < 24 || big_endian_at(start, 12) != header_chunk) return std::nullopt;
    const Vec2 size{big_endian_at(start, 16), big_endian_at(start, 20)};
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return Header{Format::png, size};
  }
  if (start.starts_with("\xff\xd8")) {
    const std::optional<Vec2> size = jpeg_size(file, start);
    if (!size) return std::nullopt;
    return Header{Format::jpeg, *size};
  }
  return std::nullopt;
}

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

std::optional<Header> read_header(std::FILE* file) {
  std::array<char, 24> start{};
  return read_header({start.data(), std::fread(start.data(), 1, start.size(), file)}, file);
}

}  // namespace

std::optional<Vec2> read_size(const std::string& path) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return std::nullopt;
  const std::optional<Header> header = read_header(file.get());
  const bool sensible = header && header->size.x <= longest_side &&
                        header->size.y <= longest_side &&
                        header->size.x * header->size.y <= most_pixels;
  return sensible ? std::optional{header->size} : std::nullopt;
}

std::optional<Vec2> header_size(std::string_view bytes) {
  const std::optional<Header> header = read_header(bytes, nullptr);
  return header ? std::optional{header->size} : std::nullopt;
}

bool is_whole(std::string_view bytes) {
  return is_whole_png(bytes) || is_whole_jpeg(bytes);
}

Decoded decode(const std::string& path, Vec2 size) {
  const File file{std::fopen(path.c_str(), "rb")};
  if (!file) return {};
  // A download may have replaced the file since its size was read. The header read here is of the
  // very file that is decoded, and a file that has changed is not this decoder's to judge.
  const std::optional<Header> header = read_header(file.get());
  if (!header || header->size != size) return {};
  start_codecs();
  std::rewind(file.get());
  SDL_RWops* const stream = SDL_RWFromFP(file.get(), SDL_FALSE);
  if (stream == nullptr) return {};
  SDL_Surface* const surface =
      header->format == Format::png ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream);
  SDL_RWclose(stream);
  if (surface == nullptr || surface->w != static_cast<int>(size.x) ||
      surface->h != static_cast<int>(size.y)) {
    SDL_FreeSurface(surface);
    return {.refused = true};
  }
  return {take_surface(surface)};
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
