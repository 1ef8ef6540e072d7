#include "platform/graphics/picture_file.hpp"

#include <fstream>
#include <memory>
#include <sstream>

#include <SDL_image.h>

namespace nidrello::picture_file {
namespace {

constexpr float longest_side = 8192;
constexpr float most_pixels = 4096 * 4096;
constexpr int jpeg_quality = 90;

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

std::optional<Vec2> read_size(std::istream& file) {
  const std::uint32_t signature = read_big_endian(file, 2);
  const Vec2 size = signature == 0x8950   ? png_size(file)
                    : signature == 0xffd8 ? jpeg_size(file)
                                          : Vec2{};
  const bool sensible = size.x > 0 && size.y > 0 && size.x <= longest_side &&
                        size.y <= longest_side && size.x * size.y <= most_pixels;
  if (!file || !sensible) return std::nullopt;
  return size;
}

}  // namespace

std::optional<Vec2> read_size(const std::string& path) {
  std::ifstream file{path, std::ios::binary};
  return read_size(file);
}

bool decodes(std::string_view bytes) {
  std::istringstream header{std::string{bytes.substr(0, 4096)}};
  if (!read_size(header)) return false;
  start_codecs();
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return !take_surface(IMG_Load_RW(stream, 1)).pixels.empty();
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
