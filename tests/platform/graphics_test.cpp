/*
 * Builds pictures in memory, by hand or through encoders, and checks that the graphics port and
 * the picture decoder size, accept, refuse and draw them as expected. Drawing tests go through
 * Canvas: bytes become a numbered file, the file a texture, the texture a quad in a draw list, and
 * a capture of that list gives back pixels. A picture can be refused at loading, by the structural
 * check, by the decoder's own check or at its draw, and the tests pin down which stage catches
 * what. Decoded pixels are compared with SDL_image's or with values computed in the test. A blue
 * fill beneath a picture shows through where the picture draws nothing.
 */
#include <cmath>
#include <fstream>

#include <SDL_image.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/graphics/gl_graphics.hpp"
#include "platform/graphics/picture_file.hpp"
#include "platform/headless/offscreen_surface.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "support/pixels.hpp"

namespace nidrello {
namespace {

constexpr Rect view{0, 0, 100, 100};
// Vertex colours as red, green, blue and alpha bytes; white lets a texture show in its own
// colours.
constexpr std::array<std::uint8_t, 4> plain{255, 255, 255, 255}, blue{0, 0, 255, 255};

/// The graphics port on its own, showing one pixel a unit.
struct Canvas {
  explicit Canvas(Vec2 surface_size = view.size()) : surface{surface_size} {}

  // Each call takes a new number, so loads do not overwrite each other's files, and the latest
  // file can be found again through the counter, which some tests use to replace it. The refusal
  // callback can run as late as a capture, so the integer it counts in must outlive the captures.
  std::shared_ptr<Texture> load(const std::string& bytes, int* refusals = nullptr) {
    const std::string path = folder.path() + "/" + std::to_string(++files);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the load opens it.
    std::ofstream{path, std::ios::binary} << bytes;
    return graphics->load_picture(path, 0, [refusals](std::string_view) {
      if (refusals != nullptr) ++*refusals;
    });
  }

  // Corners run from the upper left by way of the upper right, in step with the texture
  // coordinates below. The texture is a plain pointer that the draw list does not own: the caller
  // must keep it alive until the last capture of this frame.
  void quad(std::array<Vec2, 4> corners, Texture* texture, std::array<std::uint8_t, 4> color) {
    constexpr Vec2 uvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    // The batch notes the current vertex count as its start, so it must be pushed before its six
    // vertices are. They form two triangles, 0-1-2 and 0-2-3, that share a diagonal.
    frame.batches.push_back({{.texture = texture, .clip = view}, frame.vertices.size(), 6});
    for (const int i : {0, 1, 2, 0, 2, 3}) frame.vertices.push_back({corners[i], uvs[i], color});
  }

  void fill(Texture* texture, std::array<std::uint8_t, 4> color = plain) {
    quad({{{0, 0}, {100, 0}, {100, 100}, {0, 100}}}, texture, color);
  }

  // Renders the whole frame anew on each call, then picks one pixel from rows of 4 bytes a pixel.
  // In a shot 100 wide, (2, 97) starts at byte 4 * (97 * 100 + 2) = 38808. The checked access
  // throws for an offset past the end, and the alpha byte is dropped.
  Color at(int x, int y) {
    const Bitmap shot = graphics->capture(frame);
    const std::uint8_t* const pixel = &shot.pixels.at(4 * (y * shot.width + x));
    return Color::rgb(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
  }

  TemporaryFolder folder;
  int files = 0;
  // The order of these members matters: the graphics are made from the surface, and as members are
  // destroyed in reverse, they go before the surface does.
  OffscreenSurface surface;
  std::unique_ptr<Graphics> graphics = make_gl_graphics(surface, view.size());
  DrawList frame{view};
};

// Two by two cells of 32 pixels make 64 x 64, with red and green above, blue and white below, so
// that a flip or a swap of channels shows in the corners.
const Bitmap quarters = make_bitmap({{0xff0000ff, 0x00ff00ff}, {0x0000ffff, 0xffffffff}}, 32);

TEST(GlGraphics, DrawsBothFileFormatsUprightAlsoWhenLetterboxed) {
  // A surface of 160 x 100 is wider than the square view, yet the picture's corners must still be
  // found at the view's own coordinates.
  Canvas canvas{{160, 100}};
  for (const auto encode : {&Graphics::encode_png, &Graphics::encode_jpeg}) {
    const auto texture = canvas.load((*canvas.graphics.*encode)(quarters));
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->size(), Vec2(64, 64));
    // Starts an empty list, because the old one still points to the texture of the round before,
    // which is gone by now.
    canvas.frame = {view};
    canvas.fill(texture.get());
    EXPECT_TRUE(looks_like(canvas.at(2, 2), 0xff0000));
    EXPECT_TRUE(looks_like(canvas.at(97, 2), 0x00ff00));
    EXPECT_TRUE(looks_like(canvas.at(2, 97), 0x0000ff));
    // 64 * 64 * 4 = 16384 bytes in the second round as well, since the first round's texture was
    // released at the end of its iteration.
    EXPECT_EQ(canvas.graphics->texture_bytes(), 64 * 64 * 4);
  }
  EXPECT_EQ(canvas.graphics->texture_bytes(), 0);
}

TEST(GlGraphics, RefusesWhatIsNoPictureAndDrawsNothingOfADamagedOne) {
  Canvas canvas;
  const std::string png = canvas.graphics->encode_png(quarters);
  EXPECT_FALSE(canvas.load("<html>"));
  // After 8 bytes of signature, 4 of length and 4 of type, a PNG's width fills bytes 16 to 19, so
  // this cut ends just before the height.
  EXPECT_FALSE(canvas.load(png.substr(0, 20)));
  // Byte 17 is the second highest of the big-endian width: 0x00000040 becomes 0x007f0040, or
  // 8323136 pixels.
  EXPECT_FALSE(canvas.load(std::string{png}.replace(17, 1, "\x7f"))) << "absurdly wide";

  // Half the file still holds a whole header, so it loads, and its lack of data shows only once it
  // is decoded.
  const auto damaged = canvas.load(png.substr(0, png.size() / 2));
  ASSERT_TRUE(damaged);
  canvas.fill(nullptr, blue);
  canvas.fill(damaged.get());
  EXPECT_TRUE(looks_like(canvas.at(10, 10), 0x0000ff));
  EXPECT_EQ(damaged->coverage({0.9F, 0.9F}), 0);
}

TEST(GlGraphics, TellsAPicturesSizeAndWhetherItIsWholeWithoutDecodingIt) {
  Canvas canvas;
  Graphics& graphics = *canvas.graphics;
  // The two large ones have 16777216 pixels each, which would take 64 MiB at 4 bytes a pixel if
  // they were decoded.
  const std::pair<std::string, Vec2> pictures[] = {{graphics.encode_png(quarters), {64, 64}},
                                                   {graphics.encode_jpeg(quarters), {64, 64}},
                                                   {plain_png(4096, 4096), {4096, 4096}},
                                                   {plain_jpeg(8192, 2048), {8192, 2048}}};
  for (const auto& [bytes, size] : pictures) {
    EXPECT_EQ(graphics.picture_header(bytes).size, size);
    EXPECT_FALSE(graphics.picture_fault(bytes));
    EXPECT_TRUE(graphics.picture_fault(bytes.substr(0, bytes.size() - 1)));
    // The filler makes the file 40 bytes longer than the whole one, so a check of the length alone
    // would not notice the damage.
    EXPECT_TRUE(graphics.picture_fault(bytes.substr(0, 40) + std::string(bytes.size(), 'x')));
  }
  // Only a PNG has checksums, over each of its chunks.
  std::string png = pictures[0].first;
  png[png.size() / 2] ^= 1;
  EXPECT_TRUE(graphics.picture_fault(png));
  EXPECT_FALSE(graphics.picture_header("<html>").size);
  EXPECT_TRUE(graphics.picture_fault("<html>"));

  // A JPEG is read as its decoder reads it, however other readers would take it.
  const std::string small = plain_jpeg(16, 16);
  // Cuts off the two bytes of the end marker so that another file's segments can follow. That file
  // gives up its first two bytes, the start marker, which leaves one start, two frames and one
  // end.
  const std::string unframed = small.substr(0, small.size() - 2);
  // The size is what the header reader reports, which may be known even where the file as a whole
  // is refused. The unknown marker goes in at offset 2, right behind the start of image; its
  // length of 4 is spelled out because the literal contains a zero byte.
  const struct {
    const char* what;
    std::string bytes;
    std::optional<Vec2> size;
    bool whole;
  } jpegs[] = {
      {"a second start of image", jpeg_smuggling_svg(1500), std::nullopt, false},
      {"an unknown marker", std::string{small}.insert(2, "\xff\xde\0\2", 4), std::nullopt, false},
      {"a marker of no length", jpeg_hiding_its_frame(2048, 2048), Vec2{2048, 2048}, true},
      {"a second frame", unframed + plain_jpeg(2048, 2048).substr(2), Vec2{16, 16}, false},
  };
  for (const auto& [what, bytes, size, whole] : jpegs) {
    SCOPED_TRACE(what);
    EXPECT_EQ(graphics.picture_header(bytes).size, size);
    EXPECT_EQ(!graphics.picture_fault(bytes), whole);
  }
}

TEST(GlGraphics, RefusesAJpegWhoseScansDecodeItsBlocksMoreOftenThanEncodersDo) {
  Canvas canvas;
  const auto scans = [](int count, JpegScan scan) { return std::vector<JpegScan>(count, scan); };
  const auto joined = [](std::vector<JpegScan> scans, const std::vector<JpegScan>& more) {
    scans.insert(scans.end(), more.begin(), more.end());
    return scans;
  };
  const JpegScan all_dc{.components = {1, 2, 3}};
  // 4:2:0 in one MCU of 6 blocks: a scan of the brightness alone visits 4 of them.
  const auto colour = [&](int brightness_scans) {
    // These cases fit a budget of 6 visits for each block, as the two with 6 and 7 scans do: 36
    // for this MCU. With 7 scans of the brightness the sum is 6 + 7 * 4 = 34, within it; with 8 it
    // is 6 + 8 * 4 = 38, beyond it.
    return jpeg_of({.sampling = {{2, 2}, {1, 1}, {1, 1}},
                    .scans = joined({all_dc}, scans(brightness_scans, {.components = {1}}))});
  };
  // A component of 16 blocks an MCU beside one of a single block, which scans may visit cheaply.
  const auto cheap_scans = [&](int count) {
    // The first scan visits 16 + 1 = 17 blocks of an MCU and each later one a single block. Even
    // 33 scans make just 17 + 32 = 49 visits, far below 6 * 17 = 102, so it takes a limit on the
    // number of scans to refuse them.
    return jpeg_of(
        {.width = 32,
         .height = 32,
         .sampling = {{4, 4}, {1, 1}},
         .scans = joined({{.components = {1, 2}}}, scans(count - 1, {.components = {2}}))});
  };
  // The first scan is an ordinary one of component 1, so a refusal can only stem from the scan
  // that follows.
  const auto later_scan = [&](std::vector<JpegScan> scan) {
    return jpeg_of({.sampling = {{1, 1}, {1, 1}}, .scans = joined({{.components = {1}}}, scan)});
  };
  // Frame type c9 is sequential with arithmetic coding. The Huffman-coded counterpart has 8 * 8 =
  // 64 MCUs, so its restart interval of 64 spans a whole scan; its 32 scans are within the
  // permitted number, but each visits all four components and so decodes each block 32 times.
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } jpegs[] = {
      {"arithmetic-coded, 32 scans of no data", arithmetic_jpeg_of_zeros(64), false},
      {"arithmetic-coded, one scan of no data",
       jpeg_of({.frame = '\xc9', .scans = {{.components = {1}}}}), false},
      {"the same Huffman-coded",
       jpeg_of({.width = 64,
                .height = 64,
                .sampling = {{1, 1}, {1, 1}, {1, 1}, {1, 1}},
                .restart_interval = 64,
                .scans = scans(32, {.components = {1, 2, 3, 4}})}),
       false},
      {"each block decoded 6 times", jpeg_of_scans(6), true},
      {"each block decoded 7 times", jpeg_of_scans(7), false},
      {"the brightness decoded as often as may be", colour(7), true},
      {"the brightness decoded once more", colour(8), false},
      {"as many scans as may be", cheap_scans(32), true},
      {"one scan more, however cheap", cheap_scans(33), false},
      // The decoder reads the first scan's header before any data, and each later one as it
      // comes to it.
      {"a later scan of a component that the frame lacks", later_scan({{.components = {3}}}),
       false},
      {"a later scan of one component twice", later_scan({{.components = {1, 1}}}), false},
      {"a later scan of no component", later_scan({{.components = {}}}), false},
      {"a later scan of both", later_scan({{.components = {1, 2}}}), true},
  };
  for (const auto& [what, bytes, whole] : jpegs) {
    SCOPED_TRACE(what);
    // The frame is readable in all of these, so the size is known even where the scans are
    // refused.
    EXPECT_TRUE(canvas.graphics->picture_header(bytes).size);
    EXPECT_EQ(!canvas.graphics->picture_fault(bytes), whole);
  }

  // What encoders write passes, at any size: a small picture's scans of several components visit
  // whole MCUs, beyond its edges.
  using Colours = JpegEncoding::Colours;
  const struct {
    const char* what;
    JpegEncoding encoding;
    bool whole;
  } encodings[] = {
      {"baseline 4:2:0", {}, true},
      {"optimized 4:2:0", {.optimized = true}, true},
      {"progressive 4:2:0", {.progressive = true}, true},
      {"progressive 4:2:2", {.luma_sampling = {2, 1}, .progressive = true}, true},
      {"progressive 4:4:4", {.luma_sampling = {1, 1}, .progressive = true}, true},
      {"progressive grey", {.colours = Colours::grey, .progressive = true}, true},
      {"progressive CMYK", {.colours = Colours::cmyk, .progressive = true}, true},
      {"arithmetic-coded", {.arithmetic = true}, false},
      {"arithmetic-coded progressive", {.progressive = true, .arithmetic = true}, false},
  };
  // Sides of 64, 8 and 17 pixels. At 17 pixels and 4:2:0, a scan of all components covers 2 x 2
  // MCUs and thereby 16 blocks of brightness, while a scan of the brightness alone visits 3 x 3 =
  // 9. A budget counted from the 9 would charge the shared scans too much.
  for (const Bitmap& bitmap :
       {quarters, make_bitmap({{0xff0000ff}}, 8), make_bitmap({{0x00ff00ff}}, 17)}) {
    for (const auto& [what, encoding, whole] : encodings) {
      SCOPED_TRACE(fmt::format("{}, {} pixels a side", what, bitmap.width));
      const std::string bytes = libjpeg_encoded(bitmap, encoding);
      EXPECT_EQ(canvas.graphics->picture_header(bytes).size, Vec2(bitmap.width, bitmap.height));
      EXPECT_EQ(!canvas.graphics->picture_fault(bytes), whole);
    }
  }
}

TEST(GlGraphics, DrawsAPictureOnlyAsItsHeaderWasRead) {
  Canvas canvas;
  // A reader that guessed the format would find SVG text of a larger picture.
  const auto jpeg = canvas.load(jpeg_commenting_svg(1500));
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->size(), Vec2(16, 16));
  EXPECT_FALSE(canvas.load(jpeg_smuggling_svg(1500)));

  // Replaced before its first frame by a picture of another size.
  const auto replaced = canvas.load(canvas.graphics->encode_png(quarters));
  // The counter still names the file loaded last, so this has to come before any further load. The
  // header was read as 64 x 64, and the file now holds 32 x 32.
  std::ofstream{canvas.folder.path() + "/" + std::to_string(canvas.files), std::ios::binary}
      << canvas.graphics->encode_png(make_bitmap({{0x00ff00ff}}, 32));

  canvas.fill(nullptr, blue);
  canvas.quad({{{0, 0}, {50, 0}, {50, 100}, {0, 100}}}, jpeg.get(), plain);
  canvas.quad({{{50, 0}, {100, 0}, {100, 100}, {50, 100}}}, replaced.get(), plain);
  EXPECT_TRUE(looks_like(canvas.at(25, 50), 0x808080));
  // The right half stays blue: the replaced file is not drawn at all, rather than stretched or cut
  // to the size that was announced.
  EXPECT_TRUE(looks_like(canvas.at(75, 50), 0x0000ff));
  // The replaced picture still counts with the size from its first header: (256 + 4096) * 4 =
  // 17408 bytes.
  EXPECT_EQ(canvas.graphics->texture_bytes(), (16 * 16 + 64 * 64) * 4);
}

TEST(GlGraphics, RefusesAPngWhoseTextsAndProfilesInflateFarBeyondTheirBytes) {
  Canvas canvas;
  const std::string png = canvas.graphics->encode_png(quarters);
  // Each begins with a name and its end; a method or a flag follows.
  const auto compressed = [](std::string_view type, std::size_t size) {
    // The explicit length of 6 keeps the two zero bytes, the end of the name and the byte after
    // it, which a plain literal would lose.
    return std::pair{type, std::string{"Name\0\0", 6} + deflated(size)};
  };
  const auto international = [](bool is_compressed, const std::string& text) {
    // Behind the flag come 8 bytes: the method 0, then the language and the translated name, each
    // ended by a zero byte. The text follows, deflated or plain as the flag says.
    return std::pair{std::string_view{"iTXt"}, std::string{"Name\0", 5} +
                                                   (is_compressed ? '\1' : '\0') +
                                                   std::string{"\0en\0Nom\0", 8} + text};
  };
  constexpr std::size_t limit = 256 << 10;
  const std::string plain_text(1 << 20, 't');
  const auto at_limit = [&](std::size_t past) {
    // The compressed chunks share one limit: 128 + 64 + 64 KiB are exactly 256 KiB, and one byte
    // more in the profile crosses it. The two plain texts of 1 MiB each must not count, or even
    // the first case would be refused.
    return std::vector{compressed("zTXt", limit / 2), international(true, deflated(limit / 4)),
                       compressed("iCCP", limit / 4 + past), international(false, plain_text),
                       std::pair{std::string_view{"tEXt"}, "Name" + ('\0' + plain_text)}};
  };
  // In the last case neither chunk is over the limit by itself, but 131073 + 131072 bytes are one
  // more than 262144, so the sizes must be added up across chunks.
  const std::pair<std::vector<std::pair<std::string_view, std::string>>, bool> cases[] = {
      {at_limit(0), true},
      {at_limit(1), false},
      {{compressed("zTXt", 4 << 20)}, false},
      {{international(true, deflated(4 << 20))}, false},
      {{compressed("iCCP", 4 << 20)}, false},
      {{compressed("zTXt", limit / 2 + 1), compressed("zTXt", limit / 2)}, false},
  };
  for (const auto& [chunks, whole] : cases) {
    std::string bytes = png;
    for (const auto& [type, data] : chunks) bytes = with_chunk(bytes, type, data);
    SCOPED_TRACE(bytes.size());
    EXPECT_EQ(canvas.graphics->picture_header(bytes).size, Vec2(64, 64));
    EXPECT_EQ(!canvas.graphics->picture_fault(bytes), whole);
  }
}

TEST(GlGraphics, SaysOnceWhenTheDecoderRefusesWhatPassedTheChecks) {
  Canvas canvas;
  const std::string png = canvas.graphics->encode_png(quarters);
  const struct {
    const char* what;
    std::string bytes;
    int refusals;
  } cases[] = {
      {"a whole picture", png, 0},
      {"a JPEG whose frame names a table that none defines", jpeg_without_its_table(16, 16), 1},
      {"a palette PNG without its palette", png_without_its_palette(16, 16), 1},
  };
  for (const auto& [what, bytes, refusals] : cases) {
    SCOPED_TRACE(what);
    // The structural check finds nothing wrong with any of these, which leaves the refusal to the
    // decoder.
    EXPECT_FALSE(canvas.graphics->picture_fault(bytes));
    int drawn = 0, masked = 0;
    const auto texture = canvas.load(bytes, &drawn);
    ASSERT_TRUE(texture);
    canvas.frame = {view};
    canvas.fill(texture.get());
    // Captured twice because a refusal is to be reported once for a texture, not once for each
    // frame that shows it.
    canvas.at(10, 10);
    canvas.at(10, 10);
    EXPECT_EQ(drawn, refusals);
    // A second load gives a texture that was never drawn, so here it is the coverage query that
    // first needs the decode. It must report a refusal just as a draw does.
    canvas.load(bytes, &masked)->coverage({0.5F, 0.5F});
    EXPECT_EQ(masked, refusals);
  }

  // A file that has changed since is not the decoder's to judge.
  int refusals = 0;
  // The replacement is 32 x 32 where 64 x 64 was announced. It also lacks its palette, yet the
  // callback must stay silent, as the file is no longer the one that was loaded.
  const auto replaced = canvas.load(png, &refusals);
  std::ofstream{canvas.folder.path() + "/" + std::to_string(canvas.files), std::ios::binary}
      << png_without_its_palette(32, 32);
  canvas.frame = {view};
  canvas.fill(replaced.get());
  canvas.at(10, 10);
  EXPECT_EQ(refusals, 0);
}

TEST(GlGraphics, RefusesAJpegWhoseDecoderWouldMakeUpItsDataAtArrivalAndAtItsDraw) {
  Canvas canvas;
  // The stricter of the two checks: it reports what the decoder itself says, including warnings,
  // on files that the structural check lets pass.
  const auto check = canvas.graphics->picture_checks().whole;
  const std::vector<std::pair<int, int>> four_inks(4, {1, 1});
  std::vector<JpegScan> progressive{{.components = {1, 2, 3, 4}}};
  // The first scan brings the lowest coefficient of all four components together. The higher ones,
  // 1 to 63, follow in a scan for each component, since JPEG does not let progressive scans mix
  // components there.
  for (const int component : {1, 2, 3, 4}) progressive.push_back({{component}, 1, 63});
  // Restart markers with nothing between them: the decoder makes up each interval's first MCU.
  const struct {
    const char* what;
    JpegShape shape;
  } cases[] = {
      {"four inks, progressive", {.sampling = four_inks, .scans = progressive}},
      {"colour 4:2:0",
       {.frame = '\xc0',
        .sampling = {{2, 2}, {1, 1}, {1, 1}},
        .scans = {{.components = {1, 2, 3}, .last = 63}}}},
      {"grey", {.frame = '\xc0', .scans = {{.components = {1}, .last = 63}}}},
  };
  std::vector<std::pair<const char*, std::string>> files{
      {"four inks, sequential, once and then five times", jpeg_of_restart_markers(64, 64)}};
  // Taken by value, as each shape is completed here before it is encoded. With a restart interval
  // of one MCU, 64 x 64 pixels make 64 intervals in grey and 16 in 4:2:0, whose MCUs are 16 pixels
  // wide.
  for (auto [what, shape] : cases) {
    shape.width = shape.height = 64;
    shape.restart_interval = 1;
    shape.restart_markers = true;
    files.emplace_back(what, jpeg_of(shape));
  }
  for (const auto& [what, bytes] : files) {
    SCOPED_TRACE(what);
    EXPECT_FALSE(canvas.graphics->picture_fault(bytes));
    EXPECT_EQ(check(bytes), "its decoder says: Corrupt JPEG data: premature end of data segment");

    int refusals = 0;
    const auto texture = canvas.load(bytes, &refusals);
    ASSERT_TRUE(texture);
    canvas.frame = {view};
    canvas.fill(nullptr, blue);
    canvas.fill(texture.get());
    // libjpeg merely warns about missing data and goes on with made-up blocks. The blue shows that
    // such a picture is left out instead of being drawn with them.
    EXPECT_TRUE(looks_like(canvas.at(50, 50), 0x0000ff));
    EXPECT_EQ(refusals, 1);
  }
  // What encoders write decodes without a warning, restart markers too.
  for (const JpegEncoding& encoding :
       {JpegEncoding{.restart_interval = 1}, JpegEncoding{.progressive = true}}) {
    // Guards against the opposite mistake, since a check that treats warnings as refusals must
    // stay silent on ordinary files.
    EXPECT_EQ(check(libjpeg_encoded(quarters, encoding)), std::nullopt);
  }
}

/// The bitmap's colours as four inks, the complement of each colour's share of the brightest, and
/// black the complement of that; inverted, each byte is the ink's own complement.
Bitmap as_inks(Bitmap bitmap, bool inverted) {
  for (std::size_t at = 0; at < bitmap.pixels.size(); at += 4) {
    std::uint8_t* const pixel = &bitmap.pixels[at];
    // Read before the colours are overwritten, and at least 1 so that black does not divide by
    // zero. For 0x28c828 the brightest is 200: the inks are 255 - 255 * 40 / 200 = 204, 0 and 204,
    // and the black is 255 - 200 = 55. Inverted they become 51, 255, 51 and 200.
    const int brightest = std::max({pixel[0], pixel[1], pixel[2], std::uint8_t{1}});
    for (int i = 0; i < 3; ++i)
      pixel[i] = static_cast<std::uint8_t>(255 - 255 * pixel[i] / brightest);
    pixel[3] = static_cast<std::uint8_t>(255 - brightest);
    if (inverted) {
      for (int i = 0; i < 4; ++i) pixel[i] = static_cast<std::uint8_t>(255 - pixel[i]);
    }
  }
  return bitmap;
}

TEST(GlGraphics, DrawsAJpegOfFourInksInItsColoursAndOpaque) {
  Canvas canvas;
  // Green above, red below.
  const Bitmap colours = make_bitmap({{0x28c828ff}, {0xc82828ff}}, 32);
  const struct {
    const char* what;
    bool inverted;
    JpegEncoding encoding;
  } cases[] = {
      {"inks as they are", false, {.colours = JpegEncoding::Colours::cmyk, .adobe_marker = false}},
      {"inverted, as the Adobe marker says", true, {.colours = JpegEncoding::Colours::cmyk}},
      {"inverted and progressive",
       true,
       {.colours = JpegEncoding::Colours::cmyk, .progressive = true}},
  };
  for (const auto& [what, inverted, encoding] : cases) {
    SCOPED_TRACE(what);
    const auto texture = canvas.load(libjpeg_encoded(as_inks(colours, inverted), encoding));
    ASSERT_TRUE(texture);
    canvas.frame = {view};
    // Shows through if the fourth byte, the black ink, is mistaken for an alpha.
    canvas.fill(nullptr, blue);
    canvas.fill(texture.get());
    // The bitmap is 32 wide and 64 high, stretched over the view, so 20 and 80 lie well inside the
    // green and the red half.
    EXPECT_TRUE(looks_like(canvas.at(50, 20), 0x28c828, 4));
    EXPECT_TRUE(looks_like(canvas.at(50, 80), 0xc82828, 4));
  }
}

/// Our decoder's decode of a file of those bytes, whose header was read as of that size.
picture_file::Decoded decode_file(const std::string& bytes, Vec2 size) {
  // Deleted with its file on return, so the decode must be finished with the file by then.
  const TemporaryFolder folder;
  const std::string path = folder.path() + "/picture";
  std::ofstream{path, std::ios::binary} << bytes;
  return picture_file::decode(path, size);
}

/// The general loader's decode of the bytes, by its loader of one format.
Bitmap generally_decoded(const std::string& bytes, SDL_Surface* (*load)(SDL_RWops*)) {
  // The stream reads the bytes in place, so they must outlive it. The format's own loader leaves
  // the stream open, which is why it is closed below, and naming the loader avoids any guess at
  // the format.
  SDL_RWops* const stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Bitmap bitmap = picture_file::take_surface(load(stream));
  SDL_RWclose(stream);
  return bitmap;
}

TEST(GlGraphics, DecodesAJpegOfOneOrThreeComponentsToTheSamePixelsAsTheGeneralLoader) {
  // Smooth and sharp changes in every channel, at a size of no whole MCU.
  Bitmap bitmap{75, 43, {}};
  // Red climbs by 3 a pixel up to 222, green swings between 7 and 247, and blue jumps between 0
  // and 255 at every eighth pixel, in a checkerboard.
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      const auto wave = static_cast<std::uint8_t>(127 + 120 * std::sin(x * 0.3 + y * 0.11));
      bitmap.pixels.insert(bitmap.pixels.end(),
                           {static_cast<std::uint8_t>(x * 3), wave,
                            static_cast<std::uint8_t>((x / 8 + y / 8) % 2 * 255), 255});
    }
  }
  using Colours = JpegEncoding::Colours;
  const struct {
    const char* what;
    JpegEncoding encoding;
  } cases[] = {
      {"baseline 4:2:0", {}},
      {"baseline 4:4:4, restart markers", {.luma_sampling = {1, 1}, .restart_interval = 2}},
      {"progressive 4:2:0", {.progressive = true}},
      {"progressive 4:2:2", {.luma_sampling = {2, 1}, .progressive = true}},
      {"progressive 4:4:4", {.luma_sampling = {1, 1}, .progressive = true}},
      {"grey", {.colours = Colours::grey}},
      {"progressive grey, restart markers",
       {.colours = Colours::grey, .progressive = true, .restart_interval = 3}},
  };
  for (const auto& [what, encoding] : cases) {
    SCOPED_TRACE(what);
    const std::string bytes = libjpeg_encoded(bitmap, encoding);
    const picture_file::Decoded decoded = decode_file(bytes, {75, 43});
    ASSERT_FALSE(decoded.refused) << decoded.why;
    // The comparison is with another decoder and not with the bitmap above, because JPEG does not
    // give back the exact pixels that were encoded.
    EXPECT_TRUE(same_pixels(decoded.bitmap, generally_decoded(bytes, IMG_LoadJPG_RW)));
  }
}

using Colour = PngEncoding::Colour;

TEST(GlGraphics, DecodesEveryPngThatTheGeneralLoaderDecodesRightToTheSamePixels) {
  // Each kind at every depth that it may have, interlaced and not. Left out: a transparent grey,
  // and a transparent colour of 16 bits, which the general loader decodes wrong.
  const struct {
    const char* what;
    Colour colour;
    std::vector<int> depths;
    // Alphas for the first palette entries; PNG takes the entries beyond the list as opaque. No
    // list here is longer than two, since a palette of 1 bit has just two entries.
    std::vector<std::uint16_t> palette_alphas = {};
    bool first_colour_transparent = false;
  } kinds[] = {
      {"grey", Colour::grey, {1, 2, 4, 8, 16}},
      {"grey and alpha", Colour::grey_alpha, {8, 16}},
      {"colour", Colour::rgb, {8, 16}},
      {"colour, its first pixel's colour transparent", Colour::rgb, {8}, {}, true},
      {"colour and alpha", Colour::rgba, {8, 16}},
      {"palette", Colour::palette, {1, 2, 4, 8}},
      {"palette, its first entry transparent", Colour::palette, {1, 2, 4, 8}, {0}},
      {"palette, its second entry transparent", Colour::palette, {1, 2, 4, 8}, {255, 0}},
      {"palette, entries of several alphas", Colour::palette, {1, 2, 4, 8}, {0, 100}},
  };
  for (const auto& [what, colour, depths, palette_alphas, first_colour_transparent] : kinds) {
    for (const int depth : depths) {
      for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(fmt::format("{}, {} bits{}", what, depth, interlaced ? ", interlaced" : ""));
        PngEncoding encoding = varied_png(colour, depth, 75, 43);
        encoding.interlaced = interlaced;
        encoding.transparent = palette_alphas;
        // Without a palette, the transparency is one colour instead of a list of alphas. The first
        // three samples are the red, green and blue of the first pixel, so at least that pixel
        // must turn out clear.
        if (first_colour_transparent) {
          encoding.transparent.assign(encoding.samples.begin(), encoding.samples.begin() + 3);
        }
        const std::string bytes = libpng_encoded(encoding);
        const picture_file::Decoded decoded = decode_file(bytes, {75, 43});
        ASSERT_FALSE(decoded.refused) << decoded.why;
        EXPECT_TRUE(same_pixels(decoded.bitmap, generally_decoded(bytes, IMG_LoadPNG_RW)));
      }
    }
  }
}

TEST(GlGraphics, DecodesAPngsTransparentGreyOrSixteenBitColourToAlphaByEveryBitOfItsKey) {
  const struct {
    const char* what;
    Colour colour;
    int depth;
    std::vector<std::uint16_t> key;
  } cases[] = {
      {"grey, 1 bit", Colour::grey, 1, {1}},
      {"grey, 2 bits", Colour::grey, 2, {2}},
      {"grey, 4 bits", Colour::grey, 4, {9}},
      {"grey, 8 bits", Colour::grey, 8, {200}},
      {"grey, 16 bits", Colour::grey, 16, {0xc8c8}},
      // Its low bytes alone would name black.
      {"colour, 16 bits", Colour::rgb, 16, {0x3c00, 0x3c00, 0x3c00}},
  };
  for (const auto& [what, colour, depth, key] : cases) {
    SCOPED_TRACE(what);
    // The largest sample of the depth: 1 at 1 bit, 65535 at 16.
    const int top = (1 << depth) - 1;
    const auto channels = static_cast<int>(key.size());
    // A ramp through the depth's range, and at known pixels: the key in the corners, beside the
    // first the key but for the lowest bit of its last sample, then black.
    const auto sample = [&](int x, int y, int c) -> std::uint16_t {
      if ((x == 0 || x == 7) && (y == 0 || y == 3)) return key[c];
      // At 16 bits of grey this gives 0xc8c9, which shares its high byte with the key 0xc8c8. A
      // decoder that compares after cutting samples to 8 bits would wrongly make it clear.
      if (x == 1 && y == 0) return c == channels - 1 ? key[c] ^ 1 : key[c];
      if (x == 2 && y == 0) return 0;
      // The step is chosen so that 32 pixels run through the whole range and wrap around. At 8
      // bits it is 255 / 31 + 1 = 9, and the 32nd value is 279 % 256 = 23. Channels are shifted
      // against each other by a third of the range.
      return static_cast<std::uint16_t>(((x + 8 * y) * (top / 31 + 1) + c * top / 3) % (top + 1));
    };
    PngEncoding encoding{.colour = colour, .depth = depth, .transparent = key};
    // To 8 bits as the general loader takes them: widened, or their high byte.
    const auto eight_bits = [&](int value) {
      // Examples: 2 of 2 bits becomes 2 * 255 / 3 = 170, 9 of 4 bits becomes 153, and 0xc8c8
      // becomes 0xc8, or 200.
      return static_cast<std::uint8_t>(depth < 8 ? value * 255 / top : value >> (depth - 8));
    };
    Bitmap expected{encoding.width, encoding.height, {}};
    for (int y = 0; y < encoding.height; ++y) {
      for (int x = 0; x < encoding.width; ++x) {
        // Worked out for each pixel and not just for the corners, as the ramp can hit the key too:
        // at 1 bit, half of the ramp's values are 1. A pixel is clear only if all its channels
        // match.
        bool keyed = true;
        for (int c = 0; c < channels; ++c) {
          encoding.samples.push_back(sample(x, y, c));
          keyed = keyed && sample(x, y, c) == key[c];
        }
        // Grey has a single sample, which the minimum repeats for all three colours. A keyed pixel
        // keeps its colour and loses only its alpha.
        for (int c = 0; c < 3; ++c) {
          expected.pixels.push_back(eight_bits(sample(x, y, std::min(c, channels - 1))));
        }
        expected.pixels.push_back(keyed ? 0 : 255);
      }
    }
    const picture_file::Decoded decoded =
        decode_file(libpng_encoded(encoding), Vec2(encoding.width, encoding.height));
    ASSERT_FALSE(decoded.refused) << decoded.why;
    EXPECT_TRUE(same_pixels(decoded.bitmap, expected));
  }
}

TEST(GlGraphics, RefusesOnArrivalAPngThatItsDecoderRefusesAfterItsWalkInTheDecodersWords) {
  const std::string whole = libpng_encoded(varied_png(Colour::rgba, 8, 16, 16));
  // The upper-case first letter of XTRA marks the chunk as critical, so a decoder that does not
  // know it may not skip it.
  const struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"a palette PNG without its palette", png_without_its_palette(16, 16),
       "IDAT: Missing PLTE before IDAT"},
      {"an unknown critical chunk before its image data", with_chunk(whole, "XTRA", "?"),
       "XTRA: unhandled critical chunk"},
  };
  for (const auto& [what, bytes, says] : cases) {
    SCOPED_TRACE(what);
    const std::string refusal = fmt::format("its decoder says: {}", says);
    // The structural walk passes the file, while the full check and the decode for drawing both
    // refuse it, and in the same words.
    EXPECT_EQ(picture_file::fault(bytes), std::nullopt);
    EXPECT_EQ(picture_file::decoded_fault(bytes), refusal);
    const picture_file::Decoded decoded = decode_file(bytes, {16, 16});
    EXPECT_TRUE(decoded.refused);
    EXPECT_EQ(decoded.why, refusal);
  }
  // The same picture without the extra chunk passes, so the refusal above is due to that chunk.
  EXPECT_EQ(picture_file::decoded_fault(whole), std::nullopt);
}

TEST(GlGraphics, RefusesAPngWhoseDataIsNotJustItsRowsOrHasFarMoreBlocksThanEncodersWrite) {
  Canvas canvas;
  Graphics& graphics = *canvas.graphics;
  // Rows of a grey half as clear as may be, unfiltered.
  const auto flat = [](int count, int bytes) {
    std::string rows;
    // The leading zero byte is the row's filter type, none; 0x80 everywhere else gives half grey
    // at half alpha.
    for (int row = 0; row < count; ++row) rows += '\0' + std::string(bytes - 1, '\x80');
    return rows;
  };
  // 40 x 30 in colour with alpha: 30 rows of 161 bytes.
  constexpr int width = 40, height = 30, row_bytes = 1 + 4 * width;
  const std::string header = png_header(width, height, 8, 6);
  const std::string rows = flat(height, row_bytes);
  const auto png = [&](std::string_view data) { return png_file(header, zlib_stream(data)); };
  const std::string stream = zlib_stream(rows);
  // Encoders split their data into blocks as they like, up to the most that may be: 64 and one
  // for every 2 KiB. Before the stream's own block, an empty one to align it.
  const int most_blocks = 64 + height * row_bytes / 2048;
  // 30 * 161 = 4830 bytes allow 64 + 4830 / 2048 = 66 blocks. Here they are 64 empty ones, the
  // aligning one and the stream's own; passing one more to the helper makes 67.
  const std::string most = png_file(header, with_empty_blocks(stream, most_blocks - 2));
  // The same interlaced, in Adam7's passes of 5, 5, 10, 10, 20, 20 and 40 pixels a row.
  const std::string interlaced = png_header(width, height, 8, 6, true);
  std::string adam7;
  // Each pair is a pass's number of rows and the bytes of a row with its filter byte. Together
  // they make 57 rows and 4857 bytes, against 30 rows and 4830 bytes when not interlaced, so the
  // 27 additional filter bytes tell the two layouts apart.
  for (const auto& [count, bytes] :
       {std::pair{4, 21}, {4, 21}, {4, 41}, {8, 41}, {7, 81}, {15, 81}, {15, 161}}) {
    adam7 += flat(count, bytes);
  }
  // Four bits a pixel put 40 pixels into 20 bytes, 21 with the filter byte.
  const std::string palette = png_header(width, height, 4, 3);
  const std::string colours = png_file(palette, zlib_stream(flat(height, 1 + width / 2)));

  // PNG's filter types end at 4, colour needs 8 or 16 bits, grey has no depth of 3, and the
  // interlace method, byte 12 of the header, is 0 or 1. A zlib stream ends with a checksum of 4
  // bytes, which one case cuts off and another alters. The 48 palette bytes are 16 entries of 3.
  // The interlaced case is picked by its index further down, so new cases belong behind it.
  const struct {
    const char* what;
    std::string bytes;
    bool whole;
  } cases[] = {
      {"as zlib writes it", png(rows), true},
      {"as many blocks as may be", most, true},
      {"one block more", png_file(header, with_empty_blocks(stream, most_blocks - 1)), false},
      {"thousands of empty blocks", png_file(header, with_empty_blocks(stream, 3000)), false},
      {"a last row of filter type 5",
       png(std::string{rows}.replace(rows.size() - row_bytes, 1, "\5")), false},
      {"a byte short", png(rows.substr(0, rows.size() - 1)), false},
      {"a byte long", png(rows + '\0'), false},
      {"no end to the data", png_file(header, stream.substr(0, stream.size() - 4)), false},
      {"a damaged checksum of the data",
       png_file(header, stream.substr(0, stream.size() - 1) + static_cast<char>(stream.back() ^ 1)),
       false},
      {"interlaced", png_file(interlaced, zlib_stream(adam7)), true},
      {"interlaced, with the rows of the whole", png_file(interlaced, stream), false},
      {"in colour at 16 bits",
       png_file(png_header(width, height, 16, 2), zlib_stream(flat(height, 1 + 6 * width))), true},
      {"in colour of 4 bits", png_file(png_header(width, height, 4, 2), stream), false},
      {"grey of 3 bits", png_file(png_header(width, height, 3, 0), stream), false},
      {"an unknown interlace", png_file(std::string{header}.replace(12, 1, "\2"), stream), false},
      {"in 16 colours", with_chunk(colours, "PLTE", std::string(48, '\x40')), true},
  };
  for (const auto& [what, bytes, whole] : cases) {
    SCOPED_TRACE(what);
    EXPECT_EQ(!graphics.picture_fault(bytes), whole);
  }
  // The decoder takes them as they are.
  for (const std::string& bytes : {most, cases[9].bytes}) {
    const auto texture = canvas.load(bytes);
    ASSERT_TRUE(texture);
    // Half grey times half alpha: 128 / 255 squared is about 0.252.
    EXPECT_NEAR(texture->coverage({0.9F, 0.9F}), 0.25, 0.01);
  }

  // However zlib is set, as encoders set it, and flushed now and then; our own encode.
  std::string picture;
  // A fixed start makes the noise the same in every run. The unsigned product wraps at 32 bits,
  // and the highest byte is used. Noise hardly compresses, which drives up the number of blocks.
  std::uint32_t grain = 7;
  for (int y = 0; y < 4 * height; ++y) {
    // Goes through all five filter types, 0 to 4.
    picture += static_cast<char>(y % 5);
    for (int x = 1; x < row_bytes; ++x) {
      picture += static_cast<char>((grain = grain * 69069 + 1) >> 24);
    }
  }
  const std::string tall = png_header(width, 4 * height, 8, 6);
  // zlib closes a block when its symbol buffer is full, and the memory level sets that buffer's
  // size: about 2048 symbols at level 5, the smallest used here. The tall picture has 120 * 161 =
  // 19320 bytes, which allow 64 + 9 = 73 blocks.
  for (const int level : {1, 6, 9}) {
    for (const int strategy : {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED}) {
      for (const int memory : {5, 8, 9}) {
        SCOPED_TRACE(testing::Message() << level << " " << strategy << " " << memory);
        EXPECT_FALSE(
            graphics.picture_fault(png_file(tall, zlib_stream(picture, level, strategy, memory))));
      }
      // Flushed after every 8 rows, or 1288 bytes, which divides the data into 15 pieces and so
      // adds to its blocks.
      EXPECT_FALSE(graphics.picture_fault(
          png_file(tall, zlib_stream(picture, level, strategy, 8, 8 * row_bytes))));
    }
  }
  EXPECT_FALSE(graphics.picture_fault(graphics.encode_png(make_bitmap({{0x102030ff}}, 300))));
}

// Several pictures are decoded side by side on threads of our own, where a failing decoder leaves
// its message behind; the leak checker at the end of the run sees whatever is not cleaned up.
TEST(GlGraphics, DamagedPicturesDecodedSideBySideLeaveNothingBehind) {
  Canvas canvas;
  const std::string png = canvas.graphics->encode_png(quarters);
  std::vector<std::shared_ptr<Texture>> damaged;
  // Each load writes a file of its own, so these are 32 separate decodes, all needed by the one
  // capture below.
  for (int i = 0; i < 32; ++i) damaged.push_back(canvas.load(png.substr(0, png.size() / 2)));
  canvas.fill(nullptr, blue);
  for (const auto& texture : damaged) canvas.fill(texture.get());
  EXPECT_TRUE(looks_like(canvas.at(10, 10), 0x0000ff));
}

TEST(GlGraphics, LeavesOutOnlyWhatIsReallyHidden) {
  Canvas canvas;
  // 16 x 8 pixels, clear on the left and red on the right. Stretched over the view it covers all
  // of it, yet must not hide the blue on its clear side.
  const auto holed = canvas.load(canvas.graphics->encode_png(make_bitmap({{0, 0xff0000ff}}, 8)));
  canvas.fill(nullptr, blue);
  canvas.fill(holed.get());
  // A diamond whose bounding box holds the whole view, while it covers only points with |x - 50| +
  // |y - 50| up to 90. For (1, 1) the sum is 98, so the blue there stays visible.
  canvas.quad({{{50, -40}, {140, 50}, {50, 140}, {-40, 50}}}, nullptr, plain);
  canvas.fill(nullptr);
  // Narrows the batch just queued. Its quad still spans the view, but the clip keeps it away from
  // (1, 1), so hiding must be judged by the clip as well as the corners.
  canvas.frame.batches.back().state.clip = {50, 50, 100, 100};
  EXPECT_TRUE(looks_like(canvas.at(1, 1), 0x0000ff));

  canvas.frame = {view};
  EXPECT_TRUE(looks_like(canvas.at(1, 1), 0x000000)) << "the last frame is gone";
}

TEST(GlGraphics, SeveralContextsDoNotDisturbEachOther) {
  Canvas kept;
  const auto texture = kept.load(kept.graphics->encode_png(quarters));
  kept.fill(texture.get());
  // Each round makes a second context, draws with it, then draws with the first again while both
  // exist. The second round does so after one context has been destroyed, so neither making nor
  // destroying one may harm the context that is kept.
  for (int round = 0; round < 2; ++round) {
    Canvas other;
    const auto green = other.load(other.graphics->encode_png(make_bitmap({{0x00ff00ff}})));
    other.fill(green.get());
    EXPECT_TRUE(looks_like(other.at(10, 10), 0x00ff00));
    EXPECT_TRUE(looks_like(kept.at(10, 10), 0xff0000));
  }
}

}  // namespace
}  // namespace nidrello
