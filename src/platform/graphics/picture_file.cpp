#include "platform/graphics/picture_file.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <streambuf>

#include <SDL_image.h>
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

std::uint32_t read_big_endian(std::istream& file, int bytes) {
  std::uint32_t value = 0;
  while (bytes-- > 0) value = value << 8 | static_cast<std::uint8_t>(file.get());
  return value;
}

Vec2 png_size(std::istream& file) {
  file.seekg(12);
  constexpr std::uint32_t header_chunk = 0x49484452;
  if (read_big_endian(file, 4) != header_chunk) return {};
  const std::uint32_t width = read_big_endian(file, 4);
  return {width, read_big_endian(file, 4)};
}

Vec2 jpeg_size(std::istream& file) {
  while (file.get() == 0xff) {
    while (file.peek() == 0xff) file.get();
    const int marker = file.get();
    const std::uint32_t length = read_big_endian(file, 2);
    if (length < 2) break;
    const bool is_table = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
    if (marker >= 0xc0 && marker <= 0xcf && !is_table) {
      file.get();
      const std::uint32_t height = read_big_endian(file, 2);
      return {read_big_endian(file, 2), height};
    }
    file.seekg(length - 2, std::ios::cur);
  }
  return {};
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

std::optional<Vec2> header_size(std::istream& file) {
  const std::uint32_t signature = read_big_endian(file, 2);
  const Vec2 size = signature == 0x8950   ? png_size(file)
                    : signature == 0xffd8 ? jpeg_size(file)
                                          : Vec2{};
  if (!file || size.x <= 0 || size.y <= 0) return std::nullopt;
  return size;
}

/// Reads bytes where they lie.
class ViewBuffer : public std::streambuf {
 public:
  explicit ViewBuffer(std::string_view bytes) {
    char* const start = const_cast<char*>(bytes.data());
    setg(start, start, start + bytes.size());
  }

 protected:
  pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
    const off_type base = from == std::ios_base::beg   ? 0
                          : from == std::ios_base::cur ? gptr() - eback()
                                                       : egptr() - eback();
    if (base + offset < 0 || base + offset > egptr() - eback()) return off_type{-1};
    setg(eback(), eback() + base + offset, egptr());
    return base + offset;
  }

  pos_type seekpos(pos_type position, std::ios_base::openmode mode) override {
    return seekoff(off_type(position), std::ios_base::beg, mode);
  }
};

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

bool is_whole_png(std::string_view bytes) {
  constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
  if (!bytes.starts_with(signature)) return false;
  bool has_data = false;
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
    if (type == "IEND") return has_data;
    has_data = has_data || type == "IDAT";
    if (const std::string_view part = inflated_part(type, type_and_data.substr(4)); !part.empty()) {
      inflated += inflated_size(part, most_inflated_besides_pixels - inflated);
      if (inflated > most_inflated_besides_pixels) return false;
    }
    at += 12 + std::size_t{length};
  }
  return false;
}

/// Past the segments to the entropy-coded data, and through it to the end marker.
bool is_whole_jpeg(std::string_view bytes) {
  if (!bytes.starts_with("\xff\xd8")) return false;
  bool scanned = false;
  std::size_t at = 2;
  while (at + 2 <= bytes.size()) {
    if (static_cast<std::uint8_t>(bytes[at]) != 0xff) {
      // Entropy-coded data, which only a scan may have.
      if (!scanned) return false;
      const std::size_t marker = bytes.find('\xff', at);
      if (marker == std::string_view::npos) return false;
      at = marker;
      continue;
    }
    const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
    if (marker == 0xd9) return scanned;
    const bool stands_alone =
        marker == 0x00 || marker == 0xff || (marker >= 0xd0 && marker <= 0xd7);
    if (stands_alone) {
      if (!scanned && marker != 0xff) return false;
      at += marker == 0xff ? 1 : 2;
      continue;
    }
    if (at + 4 > bytes.size()) return false;
    const std::size_t length =
        static_cast<std::uint8_t>(bytes[at + 2]) << 8 | static_cast<std::uint8_t>(bytes[at + 3]);
    if (length < 2 || at + 2 + length > bytes.size()) return false;
    scanned = scanned || marker == 0xda;
    at += 2 + length;
  }
  return false;
}

}  // namespace

std::optional<Vec2> read_size(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  const std::optional<Vec2> size = header_size(file);
  const bool sensible = size && size->x <= longest_side && size->y <= longest_side &&
                        size->x * size->y <= most_pixels;
  return sensible ? size : std::nullopt;
}

std::optional<Vec2> header_size(std::string_view bytes) {
  ViewBuffer buffer{bytes};
  std::istream header{&buffer};
  return header_size(header);
}

bool is_whole(std::string_view bytes) {
  return is_whole_png(bytes) || is_whole_jpeg(bytes);
}

Bitmap decode(const std::string& path) {
  // A download may have replaced the file since its size was read.
  if (!read_size(path)) return {};
  start_codecs();
  return take_surface(IMG_Load(path.c_str()));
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
