/*
 * Compares colours and bitmaps, and makes image files in memory: by hand, where a test needs an
 * exact structure or an odd one, and through libpng and libjpeg for ordinary encodings. The
 * handmade files are put together from png_chunk() and jpeg_segment(), which add the lengths and,
 * for PNG, the checksum; both write their numbers with big_endian(). Files travel as std::string,
 * and literals that contain a zero byte are given an explicit length, since they would otherwise
 * end at it.
 */
#include "support/pixels.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>
#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace nidrello {

// Channels are rounded to bytes first, so the tolerance counts steps of 1/255: 0.5 becomes 128,
// and with a tolerance of 2 it matches 126 to 130. Alpha is not compared. The message is attached
// to a match as well, for tests that expect a difference.
testing::AssertionResult looks_like(Color seen, unsigned rgb, int tolerance) {
  const Color wanted = Color::rgb(rgb);
  const auto byte = [](float value) { return std::lround(value * 255); };
  const auto near = [&](float a, float b) { return std::abs(byte(a) - byte(b)) <= tolerance; };
  return testing::AssertionResult{near(seen.r, wanted.r) && near(seen.g, wanted.g) &&
                                  near(seen.b, wanted.b)}
         << fmt::format("saw {:02x}{:02x}{:02x}, compared with {:06x}", byte(seen.r), byte(seen.g),
                        byte(seen.b), rgb);
}

testing::AssertionResult same_pixels(const Bitmap& seen, const Bitmap& wanted) {
  if (seen.width != wanted.width || seen.height != wanted.height) {
    return testing::AssertionFailure() << fmt::format("{} x {}, compared with {} x {}", seen.width,
                                                      seen.height, wanted.width, wanted.height);
  }
  const auto [first, second] = std::ranges::mismatch(seen.pixels, wanted.pixels);
  // mismatch() stops at the end of the shorter range, so both must be at their end for the pixels
  // to be equal.
  if (first == seen.pixels.end() && second == wanted.pixels.end()) {
    return testing::AssertionSuccess();
  }
  // Goes back to the first byte of the pixel: a difference at byte 14 gives 12, which is pixel 3.
  const std::size_t at = (first - seen.pixels.begin()) / 4 * 4;
  const auto rgba = [at](const Bitmap& bitmap) {
    // One bitmap may have fewer bytes than its size calls for, and then has no pixel to show here.
    if (at + 4 > bitmap.pixels.size()) return std::string{"none"};
    const std::uint8_t* const pixel = &bitmap.pixels[at];
    return fmt::format("{:02x}{:02x}{:02x}{:02x}", pixel[0], pixel[1], pixel[2], pixel[3]);
  };
  // The number becomes a position by the width: pixel 3 of a bitmap 2 wide is (1, 1). The width
  // counts as at least 1 there, since an empty size can still come with pixels that differ.
  const auto pixel = static_cast<int>(at / 4);
  return testing::AssertionFailure()
         << fmt::format("at ({}, {}) saw {}, compared with {}", pixel % std::max(seen.width, 1),
                        pixel / std::max(seen.width, 1), rgba(seen), rgba(wanted));
}

// Each number is one colour as 0xRRGGBBAA and fills a square of cell by cell pixels, so 0xff0000ff
// is opaque red. There must be a first row, and no other row may be shorter than it.
Bitmap make_bitmap(const std::vector<std::vector<std::uint32_t>>& rows, int cell) {
  Bitmap bitmap{static_cast<int>(rows[0].size()) * cell, static_cast<int>(rows.size()) * cell, {}};
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      for (const int shift : {24, 16, 8, 0}) {
        bitmap.pixels.push_back(static_cast<std::uint8_t>(rows[y / cell][x / cell] >> shift));
      }
    }
  }
  return bitmap;
}

std::string damaged_png(std::string bytes) {
  // Eight bytes of signature and 25 of the IHDR chunk: length 4, type 4, data 13, checksum 4. They
  // stay whole, so the size can still be read while all after it is ruined. The input must have at
  // least these 33 bytes.
  constexpr std::size_t signature_and_header = 33;
  std::fill(bytes.begin() + signature_and_header, bytes.end(), 'x');
  return bytes;
}

namespace {

// The highest byte comes first: 300 in two bytes is 01 2c. Bits that do not fit into the given
// number of bytes are dropped.
std::string big_endian(std::size_t value, int bytes) {
  std::string out;
  while (bytes-- > 0) out += static_cast<char>(value >> (8 * bytes));
  return out;
}

std::string png_chunk(std::string_view type, std::string_view data) {
  // The checksum covers the type and the data but not the length in front of them. The type must
  // have four letters.
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4);
  crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
  return big_endian(data.size(), 4) + std::string{type} + std::string{data} + big_endian(crc, 4);
}

/// A PNG of rows of zeros, each with its filter byte, in one zlib stream.
std::string png_of_zeros(int width, int height, std::string_view depth_and_colour) {
  // Size, depth and colour type, then a zero each for the compression, the filter method and no
  // interlacing.
  const std::string header = big_endian(width, 4) + big_endian(height, 4) +
                             std::string{depth_and_colour} + std::string{"\0\0\0", 3};
  const int bits = static_cast<unsigned char>(depth_and_colour[0]);
  // The filter byte and then the pixels, rounded up to whole bytes: 10 pixels of one bit take 1 +
  // 2 = 3. This holds for one sample a pixel, as both callers have it.
  const std::string row(1 + (width * bits + 7) / 8, '\0');
  z_stream stream{};
  deflateInit(&stream, Z_BEST_COMPRESSION);
  std::string data;
  std::array<char, 1 << 14> out;
  // One round more than there are rows: the last has no input and finishes the stream. The same
  // row is fed again and again, so even a huge picture needs little memory here.
  for (int y = 0; y <= height; ++y) {
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(row.data()));
    stream.avail_in = y < height ? static_cast<uInt>(row.size()) : 0;
    // A full output buffer may mean that more is waiting, so deflate() is called again until it
    // leaves some room.
    do {
      stream.next_out = reinterpret_cast<Bytef*>(out.data());
      stream.avail_out = out.size();
      deflate(&stream, y < height ? Z_NO_FLUSH : Z_FINISH);
      data.append(out.data(), out.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return "\x89PNG\r\n\x1a\n" + png_chunk("IHDR", header) + png_chunk("IDAT", data) +
         png_chunk("IEND", "");
}

}  // namespace

std::string plain_png(int width, int height) {
  // One bit a pixel, greyscale, so the zeros are black and eight pixels share a byte. The length
  // of 2 is needed because the second byte is zero.
  return png_of_zeros(width, height, {"\1\0", 2});
}

std::string png_without_its_palette(int width, int height) {
  // Depth 8 and colour type 3, pixels that are indices into a palette, for which the format
  // demands a PLTE chunk; png_of_zeros() writes none.
  return png_of_zeros(width, height, "\x08\x03");
}

// The data of an IHDR chunk without its frame, to be passed to png_file(). Nothing is checked, so
// a test can also ask for depths and colour types that the format does not allow.
std::string png_header(int width, int height, int depth, int colour, bool interlaced) {
  return big_endian(width, 4) + big_endian(height, 4) + static_cast<char>(depth) +
         static_cast<char>(colour) + std::string{"\0\0", 2} + static_cast<char>(interlaced);
}

std::string png_file(std::string_view header, std::string_view image_data) {
  return "\x89PNG\r\n\x1a\n" + png_chunk("IHDR", header) + png_chunk("IDAT", image_data) +
         png_chunk("IEND", "");
}

std::string zlib_stream(std::string_view bytes, int level, int strategy, int memory,
                        std::size_t flush_every) {
  z_stream stream{};
  deflateInit2(&stream, level, Z_DEFLATED, 15, memory, strategy);
  std::string out;
  std::array<char, 1 << 14> part;
  // With flush_every at 0 all bytes go in as one piece. The piece is at least 1, or empty input
  // would leave the loop below standing at 0 for ever.
  const std::size_t piece = std::max<std::size_t>(1, flush_every == 0 ? bytes.size() : flush_every);
  // Empty input still gets one round, so that the stream is finished properly. Ten bytes flushed
  // every 4 go in at 0, 4 and 8, and the last of these finishes.
  for (std::size_t at = 0; at < bytes.size() || at == 0; at += piece) {
    const std::string_view in = bytes.substr(at, piece);
    const bool last = at + piece >= bytes.size();
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    stream.avail_in = static_cast<uInt>(in.size());
    do {
      stream.next_out = reinterpret_cast<Bytef*>(part.data());
      stream.avail_out = part.size();
      // A sync flush ends the current block at a byte boundary, so a small flush_every gives a
      // stream of many short blocks.
      deflate(&stream, last ? Z_FINISH : Z_SYNC_FLUSH);
      out.append(part.data(), part.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return out;
}

// The blocks go between the two bytes of the zlib header and the stream's own data. They decode to
// nothing, so the checksum at the end of the stream still holds.
std::string with_empty_blocks(std::string_view stream, int blocks) {
  std::string bits;
  const auto put = [&bits](unsigned value, int count) {
    // One char for each bit, lowest bit first, as deflate packs its numbers. Huffman codes go the
    // other way round, which is why the code "10" is written as 0b01 below.
    for (int i = 0; i < count; ++i) bits += static_cast<char>(value >> i & 1);
  };
  for (int i = 0; i < blocks; ++i) {
    // Not the last, with tables of its own: 257 lengths and codes, one distance code, and 18
    // code-length codes, of which three are used: 18 for a run of zeros by one bit, 0 and 1 by two.
    put(0b100, 3);
    put(0, 5), put(0, 5), put(14, 4);
    // Deflate lists these lengths in the fixed order 16, 17, 18, 0, 8 and so on, with 1 in
    // eighteenth place; the position of each number here says which code it belongs to.
    for (const int length : {0, 0, 1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}) put(length, 3);
    // Codes are sent from their first bit: symbol 0 of length 1 ("11"), 255 zeros (138, then
    // 117, each "0" and seven bits more than 11), the end of a block of length 1 ("11"), no
    // distance ("10").
    put(0b11, 2), put(0, 1), put(127, 7), put(0, 1), put(106, 7), put(0b11, 2), put(0b01, 2);
    put(1, 1);  // The end of the block: the second of two codes of one bit.
  }
  put(0, 3);  // A stored block, empty, so that the stream's own blocks begin at a byte.
  // Fills up to a whole byte: one block has 94 bits, the stored block's header makes it 97, and
  // the padding 104, or 13 bytes.
  bits.resize((bits.size() + 7) / 8 * 8, '\0');
  std::string bytes{stream.substr(0, 2)};
  for (std::size_t i = 0; i < bits.size(); i += 8) {
    unsigned byte = 0;
    for (int bit = 0; bit < 8; ++bit) byte |= static_cast<unsigned>(bits[i + bit]) << bit;
    bytes += static_cast<char>(byte);
  }
  // The stored block's length of 0 and its complement come first, then the stream from behind its
  // header.
  return bytes + std::string{"\0\0\xff\xff", 4} + std::string{stream.substr(2)};
}

namespace {

std::string jpeg_segment(char marker, const std::string& data) {
  // The length counts its own two bytes but not the marker: 65 bytes of data are announced as 67.
  // More than 65533 bytes do not fit.
  return std::string{'\xff', marker} + big_endian(data.size() + 2, 2) + data;
}

std::string jpeg_quantities() {
  // Table 0 with entries of 8 bits, each of them 1, so coefficients are not scaled.
  return jpeg_segment('\xdb', '\0' + std::string(64, '\1'));
}

/// One Huffman code of one bit, for a difference of 0 and for the end of a block: two bits a block.
std::string jpeg_one_code(char table) {
  // Sixteen counts, one for each code length, and then the symbols: one code of one bit, fifteen
  // zero counts, and the symbol 0. In the table byte the high half tells DC (0) from AC (1), and
  // the low half is the number.
  return jpeg_segment('\xc4', table + ('\1' + std::string(16, '\0')));
}

std::string jpeg_frame(char marker, int width, int height) {
  // Eight bits a sample, height before width, then a single component with the id 1, sampling 1 by
  // 1 and quantization table 0.
  return jpeg_segment(marker, '\x08' + big_endian(height, 2) + big_endian(width, 2) +
                                  std::string{"\x01\x01\x11\x00", 4});
}

/// Long enough that its length has no zero byte, which would end the text for a reader that looks
/// for it.
std::string svg_text(int side) {
  std::string text =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}">)"
                  R"(<rect width="{0}" height="{0}" fill="#ff0000"/></svg>)",
                  side);
  // With the two bytes of the length itself that makes 302, or 01 2e. The text must be shorter
  // than 300 characters, or its end would be cut off.
  text.resize(300, ' ');
  return text;
}

}  // namespace

std::string with_chunk(std::string png, std::string_view type, std::string_view data) {
  constexpr std::size_t signature_and_header = 33;
  // Puts the chunk directly behind IHDR, ahead of all others; the file must therefore begin with a
  // signature and a complete header.
  return png.insert(signature_and_header, png_chunk(type, data));
}

std::string deflated(std::size_t size) {
  const std::string bytes(size, 'a');
  std::string stream(compressBound(static_cast<uLong>(size)), '\0');
  // Goes in as the room there is and comes out as the bytes used. compressBound() covers the worst
  // case, so the room suffices.
  uLongf length = stream.size();
  compress2(reinterpret_cast<Bytef*>(stream.data()), &length,
            reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), Z_BEST_COMPRESSION);
  stream.resize(length);
  return stream;
}

std::string plain_jpeg(int width, int height) {
  const std::size_t blocks = std::size_t((width + 7) / 8) * ((height + 7) / 8);
  std::string scan((blocks + 3) / 4, '\0');
  // Two zero bits for each block, four blocks to a byte, and ones in what is left of the last
  // byte: 5 blocks take two bytes, the second being 0xff >> 2 = 0x3f.
  if (blocks % 4 != 0) scan.back() = static_cast<char>(0xff >> (2 * (blocks % 4)));
  return "\xff\xd8" + jpeg_quantities() + jpeg_frame('\xc0', width, height) + jpeg_one_code('\0') +
         jpeg_one_code('\x10') + jpeg_segment('\xda', std::string{"\x01\x01\x00\x00\x3f\x00", 6}) +
         scan + "\xff\xd9";
}

std::string jpeg_without_its_table(int width, int height) {
  const std::string plain = plain_jpeg(width, height);
  // The quantization table comes right after the two bytes of the start marker. The frame goes on
  // naming table 0.
  return std::string{plain}.erase(2, jpeg_quantities().size());
}

std::string jpeg_smuggling_svg(int svg_side) {
  // By the standard the marker d8 starts an image and has no length, yet here a length and the
  // text follow it. The plain picture comes next, without its own start marker.
  return "\xff\xd8" + jpeg_segment('\xd8', svg_text(svg_side)) + plain_jpeg(16, 16).substr(2);
}

std::string jpeg_commenting_svg(int svg_side) {
  // 01 is a marker that stands alone, without a length; the text then sits in a regular comment
  // segment.
  return "\xff\xd8\xff\x01" + jpeg_segment('\xfe', svg_text(svg_side)) +
         plain_jpeg(16, 16).substr(2);
}

std::string jpeg_hiding_its_frame(int width, int height) {
  // A fill byte, which the decoder skips, and the next marker's first byte give that reader a
  // length of 65535.
  std::string hiding = "\xff\xd8\xff\x01\xff" + plain_jpeg(width, height).substr(2);
  // The length begins at byte 4 and counts itself, so that reader goes on at 4 + 65535, exactly
  // where the second picture of 16 by 16 starts. The first picture must fit in before that point,
  // or it is cut.
  hiding.resize(4 + 0xffff, '\0');
  return hiding + plain_jpeg(16, 16).substr(2);
}

std::string jpeg_of_scans(int scans) {
  // Four blocks, a bit for each in every scan, padded with ones.
  const auto scan = [](char approximation) {
    return jpeg_segment('\xda', std::string{"\x01\x01\x00\x00\x00", 5} + approximation) + '\x0f';
  };
  std::string jpeg = "\xff\xd8" + jpeg_quantities() + jpeg_frame('\xc2', 16, 16) +
                     jpeg_one_code('\0') + scan('\x01');
  // The first scan gives the DC values without their lowest bit (approximation 01), and each
  // further one refines that bit (10). Repeating the refinement makes any number of scans; for
  // less than 1 the first still stands.
  for (int i = 1; i < scans; ++i) jpeg += scan('\x10');
  return jpeg + "\xff\xd9";
}

std::string jpeg_of(const JpegShape& shape) {
  std::string components;
  for (std::size_t i = 0; i < shape.sampling.size(); ++i) {
    const auto [across, down] = shape.sampling[i];
    // Ids count from 1 in the order of the sampling list, and the two factors share a byte: 2
    // across and 1 down is 0x21.
    components += {static_cast<char>(i + 1), static_cast<char>(across << 4 | down), '\0'};
  }
  std::string jpeg =
      "\xff\xd8" + jpeg_quantities() +
      jpeg_segment(shape.frame, '\x08' + big_endian(shape.height, 2) + big_endian(shape.width, 2) +
                                    static_cast<char>(shape.sampling.size()) + components);
  // c9 and ca are frames with arithmetic coding, which uses no Huffman tables.
  if (shape.frame != '\xc9' && shape.frame != '\xca') {
    jpeg += jpeg_one_code('\0') + jpeg_one_code('\x10');
  }
  if (shape.restart_interval > 0) {
    jpeg += jpeg_segment('\xdd', big_endian(shape.restart_interval, 2));
  }
  int most_across = 1, most_down = 1;
  for (const auto& [across, down] : shape.sampling) {
    most_across = std::max(most_across, across);
    most_down = std::max(most_down, down);
  }
  // Divides and rounds up: up_to(17, 8) is 3.
  const auto up_to = [](int value, int step) { return (value + step - 1) / step; };
  for (const JpegScan& scan : shape.scans) {
    std::string header{static_cast<char>(scan.components.size())};
    for (const int component : scan.components) header += {static_cast<char>(component), '\0'};
    header += {static_cast<char>(scan.first), static_cast<char>(scan.last),
               static_cast<char>(scan.approximation)};
    jpeg += jpeg_segment('\xda', header);
    // Without restart markers a scan is its header alone, with no coded data behind it. With them
    // the interval must be above 0, since it divides the units below.
    if (!shape.restart_markers) continue;
    // A single component is coded block by block, several MCU by MCU.
    int units = up_to(shape.width, 8 * most_across) * up_to(shape.height, 8 * most_down);
    if (scan.components.size() == 1) {
      // Ids start at 1, the list at 0. In a scan of its own a component counts only the blocks it
      // needs: at half the sampling across, a width of 20 gives 10 samples and so 2 blocks. at()
      // throws for an id without an entry.
      const auto [across, down] = shape.sampling.at(scan.components[0] - 1);
      units = up_to(up_to(shape.width * across, most_across), 8) *
              up_to(up_to(shape.height * down, most_down), 8);
    }
    // Markers stand between intervals, not after the last: 10 units at an interval of 4 are 3
    // intervals and get 2 markers. Their numbers run from d0 to d7 and start over.
    for (int i = 0; i + 1 < up_to(units, shape.restart_interval); ++i) {
      jpeg += {'\xff', static_cast<char>(0xd0 + i % 8)};
    }
  }
  return jpeg + "\xff\xd9";
}

std::string jpeg_of_restart_markers(int width, int height) {
  std::vector<JpegScan> scans(6, {.components = {1, 2, 3, 4}, .last = 63});
  // The first scan codes one component by itself, the other five all four together. At an interval
  // of 1 a picture of 16 by 16 has 4 units either way, so each scan carries 3 markers.
  scans[0].components = {1};
  return jpeg_of({.frame = '\xc0',
                  .width = width,
                  .height = height,
                  .sampling = {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                  .restart_interval = 1,
                  .restart_markers = true,
                  .scans = scans});
}

std::string arithmetic_jpeg_of_zeros(int side) {
  // A progressive frame with arithmetic coding, so jpeg_of() adds no Huffman tables. Each of the
  // 32 scans names all four components.
  return jpeg_of({.frame = '\xca',
                  .width = side,
                  .height = side,
                  .sampling = {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                  .restart_interval = 64,
                  .scans = std::vector<JpegScan>(32, {.components = {1, 2, 3, 4}})});
}

std::string libjpeg_encoded(const Bitmap& bitmap, const JpegEncoding& encoding) {
  jpeg_compress_struct compressor{};
  jpeg_error_mgr errors{};
  // The library's standard handler ends the process on a fatal error, so there is no failure for
  // the caller to handle.
  compressor.err = jpeg_std_error(&errors);
  jpeg_create_compress(&compressor);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // The library allocates the buffer and may replace it as it grows; out and size are final only
  // after jpeg_finish_compress().
  jpeg_mem_dest(&compressor, &out, &size);
  compressor.image_width = static_cast<JDIMENSION>(bitmap.width);
  compressor.image_height = static_cast<JDIMENSION>(bitmap.height);
  compressor.input_components = 4;
  // The bytes of each pixel stand for the four inks of a CMYK picture.
  const bool cmyk = encoding.colours == JpegEncoding::Colours::cmyk;
  compressor.in_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  // Fills in all parameters from the colour space of the input, which must be set by now. The
  // settings below come after it, or they would be overwritten.
  jpeg_set_defaults(&compressor);
  jpeg_set_quality(&compressor, 90, TRUE);
  if (encoding.colours == JpegEncoding::Colours::grey)
    jpeg_set_colorspace(&compressor, JCS_GRAYSCALE);
  if (encoding.colours == JpegEncoding::Colours::colour) {
    // Component 0 is the luma; raising its factors above those of the two colour components stores
    // the colours more coarsely.
    compressor.comp_info[0].h_samp_factor = encoding.luma_sampling.first;
    compressor.comp_info[0].v_samp_factor = encoding.luma_sampling.second;
  }
  // Builds its list of scans from the components, so the colour space has to be settled first.
  if (encoding.progressive) jpeg_simple_progression(&compressor);
  compressor.optimize_coding = encoding.optimized ? TRUE : FALSE;
  compressor.arith_code = encoding.arithmetic ? TRUE : FALSE;
  compressor.restart_interval = static_cast<unsigned>(encoding.restart_interval);
  if (cmyk) compressor.write_Adobe_marker = encoding.adobe_marker ? TRUE : FALSE;
  jpeg_start_compress(&compressor, TRUE);
  while (compressor.next_scanline < compressor.image_height) {
    // Four bytes a pixel and no padding between rows. The library moves next_scanline on as it
    // takes a row.
    JSAMPROW row = const_cast<std::uint8_t*>(bitmap.pixels.data()) +
                   std::size_t{4} * bitmap.width * compressor.next_scanline;
    jpeg_write_scanlines(&compressor, &row, 1);
  }
  jpeg_finish_compress(&compressor);
  jpeg_destroy_compress(&compressor);
  // Copied before the buffer is freed, which is the caller's duty with jpeg_mem_dest().
  std::string bytes(reinterpret_cast<const char*>(out), size);
  std::free(out);
  return bytes;
}

namespace {

int png_channels(PngEncoding::Colour colour) {
  using enum PngEncoding::Colour;
  switch (colour) {
    case grey:
    // A palette picture has one sample a pixel, the index.
    case palette: return 1;
    case grey_alpha: return 2;
    case rgb: return 3;
    case rgba: return 4;
  }
  return 0;
}

}  // namespace

std::string libpng_encoded(const PngEncoding& encoding) {
  // Samples of 16 bits as the file has them, high byte first; smaller ones a byte each, which
  // libpng packs.
  const bool wide = encoding.depth == 16;
  const std::size_t row_bytes =
      std::size_t{1} * encoding.width * png_channels(encoding.colour) * (wide ? 2 : 1);
  // Starts as zeros, so missing samples count as 0. There must not be more samples than width,
  // height and channels call for, as the loop writes one place for each.
  std::vector<png_byte> bytes(row_bytes * encoding.height);
  for (std::size_t i = 0; i < encoding.samples.size(); ++i) {
    const std::uint16_t sample = encoding.samples[i];
    if (wide) {
      bytes[2 * i] = static_cast<png_byte>(sample >> 8);
      bytes[2 * i + 1] = static_cast<png_byte>(sample);
    } else {
      bytes[i] = static_cast<png_byte>(sample);
    }
  }
  std::vector<png_bytep> rows;
  // The rows point into bytes, which must not change its size from here on.
  for (int y = 0; y < encoding.height; ++y) rows.push_back(bytes.data() + row_bytes * y);
  std::vector<png_color> palette;
  for (const auto& [red, green, blue] : encoding.palette) palette.push_back({red, green, blue});
  const std::vector<png_byte> alphas(encoding.transparent.begin(), encoding.transparent.end());
  // The same list has two meanings: an alpha for each palette entry, or one colour that counts as
  // transparent, given as one sample for grey and three for rgb.
  const std::vector<std::uint16_t>& key = encoding.transparent;
  png_color_16 colour_key{};
  if (encoding.colour == PngEncoding::Colour::grey && !key.empty()) colour_key.gray = key[0];
  if (encoding.colour == PngEncoding::Colour::rgb && key.size() == 3) {
    colour_key.red = key[0], colour_key.green = key[1], colour_key.blue = key[2];
  }

  std::string out;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(writer);
  png_set_write_fn(
      writer, &out,
      [](png_structp self, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(self))
            ->append(reinterpret_cast<const char*>(data), size);
      },
      [](png_structp) {});
  // libpng's errors jump back here; nothing past this point has a destructor to skip.
  if (setjmp(png_jmpbuf(writer)) == 0) {
    png_set_IHDR(writer, info, encoding.width, encoding.height, encoding.depth,
                 static_cast<int>(encoding.colour),
                 encoding.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty()) {
      png_set_PLTE(writer, info, palette.data(), static_cast<int>(palette.size()));
    }
    if (encoding.colour == PngEncoding::Colour::palette && !alphas.empty()) {
      png_set_tRNS(writer, info, alphas.data(), static_cast<int>(alphas.size()), nullptr);
    } else if (!key.empty()) {
      png_set_tRNS(writer, info, nullptr, 0, &colour_key);
    }
    png_write_info(writer, info);
    // Tells libpng that small samples come one to a byte; without it the rows would be read as
    // already packed.
    if (encoding.depth < 8) png_set_packing(writer);
    png_write_image(writer, rows.data());
    png_write_end(writer, nullptr);
  } else {
    // A failed encoding gives an empty string instead of the part written so far.
    out.clear();
  }
  // Reached with and without an error, so both structures are released either way.
  png_destroy_write_struct(&writer, &info);
  return out;
}

// The picture follows from the arguments alone, so a test can make it again to compare. Smooth
// runs and hard edges are mixed, and channels differ from one another, so a mix-up of channels
// would show.
PngEncoding varied_png(PngEncoding::Colour colour, int depth, int width, int height) {
  PngEncoding encoding{.width = width, .height = height, .colour = colour, .depth = depth};
  const long top = (1L << depth) - 1;
  const int channels = png_channels(colour);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      for (int c = 0; c < channels; ++c) {
        // A ramp or a wave, each channel's own, and on it a checkerboard that adds half the range
        // and wraps.
        const long smooth = c % 2 == 0
                                ? (x + 5L * c) % width * top / std::max(width - 1, 1)
                                : std::lround(top * (0.5 + 0.5 * std::sin(x * 0.3 + y * 0.11 + c)));
        const long sharp = (x / (3 + c) + y / 3) % 2 == 0 ? 0 : (top + 1) / 2;
        // Wraps within the depth: at 8 bits a smooth 200 on a raised square gives (200 + 128) %
        // 256 = 72.
        encoding.samples.push_back(static_cast<std::uint16_t>((smooth + sharp) % (top + 1)));
      }
    }
  }
  if (colour == PngEncoding::Colour::palette) {
    // One entry for each index the depth allows, 4 at 2 bits. Red rises evenly, green stays
    // between 7 and 247, and blue goes through 0, 127 and 254.
    for (long i = 0; i <= top; ++i) {
      encoding.palette.push_back({static_cast<std::uint8_t>(i * 255 / top),
                                  static_cast<std::uint8_t>(127 + 120 * std::sin(i * 0.7)),
                                  static_cast<std::uint8_t>(i % 3 * 127)});
    }
  }
  return encoding;
}

}  // namespace nidrello
