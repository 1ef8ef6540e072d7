#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ports/graphics.hpp"

namespace nidrello {

/// Whether a colour read from the screen is the one given as 0xRRGGBB, give or take some rounding.
testing::AssertionResult looks_like(Color seen, unsigned rgb, int tolerance = 3);

/// Whether the bitmaps have the same sides and bytes; where not, the first pixel that differs.
testing::AssertionResult same_pixels(const Bitmap& seen, const Bitmap& wanted);

/// A bitmap from rows of 0xRRGGBBAA, each value filling a square of `cell` pixels.
Bitmap make_bitmap(const std::vector<std::vector<std::uint32_t>>& rows, int cell = 1);

/// A PNG file that keeps its signature, its header and its length, but whose pixels are lost.
std::string damaged_png(std::string bytes);

/// Pictures of one colour that decode in full: huge in pixels, a few kilobytes on the wire. The PNG
/// is grey at one bit a pixel, the JPEG grey with every block empty.
std::string plain_png(int width, int height);
std::string plain_jpeg(int width, int height);

/// Whole pictures, as far as can be told without decoding them, that their decoders refuse once
/// they begin: a JPEG whose frame names a quantization table that none defines, and a palette PNG
/// without its palette.
std::string jpeg_without_its_table(int width, int height);
std::string png_without_its_palette(int width, int height);

/// JPEG files that other readers than the JPEG decoder would take for something else. Each is small
/// in bytes; `svg_side` is the size of the red square that an SVG reader would draw.
/// - A second start of image whose "segment" is SVG text, then a plain 16 x 16 JPEG.
std::string jpeg_smuggling_svg(int svg_side);
/// - A plain 16 x 16 JPEG that begins with a marker of no length, then a comment of SVG text.
std::string jpeg_commenting_svg(int svg_side);
/// - A marker of no length before a plain JPEG of the given size; a reader that takes the marker
///   for a segment skips that picture and finds a plain 16 x 16 one after it.
std::string jpeg_hiding_its_frame(int width, int height);
/// A progressive grey 16 x 16 JPEG of that many scans: the first of the DC values, then each a
/// refinement of them.
std::string jpeg_of_scans(int scans);

/// A JPEG of the given frame and scans whose scans have no coded data at all, or only their restart
/// markers. Its components are numbered from 1, sampled as given (across, down), all with
/// quantization table 0 and, unless the frame is arithmetic-coded, Huffman tables 0 of one code
/// each.
struct JpegScan {
  std::vector<int> components;
  int first = 0, last = 0;  ///< Coefficients, 0 to 0 for the DC values.
  int approximation = 0;    ///< The high and low bits, as in the scan header.
};
struct JpegShape {
  char frame = '\xc2';
  int width = 16, height = 16;
  std::vector<std::pair<int, int>> sampling = {{1, 1}};
  int restart_interval = 0;
  bool restart_markers = false;  ///< In each scan, one after each interval but the last.
  std::vector<JpegScan> scans;
};
std::string jpeg_of(const JpegShape& shape);

/// A sequential JPEG of four inks with a restart interval of one MCU, whose data is nothing but
/// restart markers: a scan of the first ink, then five of all four. It passes every check that
/// does not decode it, and its decoder makes up every MCU of every scan.
std::string jpeg_of_restart_markers(int width, int height);

/// An icon progressive and arithmetic-coded, of four components and a restart interval of 64,
/// whose 32 scans of the DC values have no data: its decoder decodes every block of every scan
/// from zeros.
std::string arithmetic_jpeg_of_zeros(int side);

/// The bitmap as libjpeg writes it.
struct JpegEncoding {
  enum class Colours { colour, grey, cmyk } colours = Colours::colour;
  std::pair<int, int> luma_sampling = {2, 2};  ///< Of colour: 2 x 2 for 4:2:0, 1 x 1 for 4:4:4.
  bool progressive = false;                    ///< By libjpeg's own usual scans.
  bool optimized = false;
  bool arithmetic = false;
  int restart_interval = 0;  ///< In MCUs.
  bool adobe_marker = true;  ///< Of CMYK, which libjpeg marks so unless told otherwise.
};
std::string libjpeg_encoded(const Bitmap& bitmap, const JpegEncoding& encoding);

/// A picture as libpng writes it, filtered and compressed as it chooses.
struct PngEncoding {
  enum class Colour { grey = 0, rgb = 2, palette = 3, grey_alpha = 4, rgba = 6 };
  int width = 8, height = 4;
  Colour colour = Colour::rgba;
  int depth = 8;            ///< Bits a sample.
  bool interlaced = false;  ///< By Adam7.
  /// Row by row from the top, each pixel's samples in the colour type's order: grey, grey and
  /// alpha, red, green and blue, the same and alpha, or an index into the palette.
  std::vector<std::uint16_t> samples;
  std::vector<std::array<std::uint8_t, 3>> palette;
  /// A tRNS chunk where not empty: the transparent grey, the transparent colour's red, green and
  /// blue, or the alphas of the palette's first entries.
  std::vector<std::uint16_t> transparent;
};
std::string libpng_encoded(const PngEncoding& encoding);

/// A picture of that colour type and depth whose every channel changes smoothly and sharply,
/// through the depth's whole range; a palette one has an entry for every index, all different.
PngEncoding varied_png(PngEncoding::Colour colour, int depth, int width, int height);

/// PNG files of our own making: a header of these fields, and a file of that header and image
/// data, a zlib stream of its rows, each row beginning with its filter type.
std::string png_header(int width, int height, int depth, int colour, bool interlaced = false);
std::string png_file(std::string_view header, std::string_view image_data);

/// A zlib stream of the bytes, as zlib writes it with these settings (by default its best
/// compression in its default strategy), flushed after every `flush_every` bytes when that is not
/// 0.
std::string zlib_stream(std::string_view bytes, int level = 9, int strategy = 0, int memory = 8,
                        std::size_t flush_every = 0);

/// The zlib stream with that many empty blocks before its own, each with code tables of its own.
/// It inflates to the same bytes.
std::string with_empty_blocks(std::string_view stream, int blocks);

/// The PNG with one more chunk, right after its header.
std::string with_chunk(std::string png, std::string_view type, std::string_view data);

/// A zlib stream that inflates to `size` bytes.
std::string deflated(std::size_t size);

}  // namespace nidrello
