/*
 * Builds small asset folders in a temporary directory and checks the pictures, data and sounds
 * that come out, down to single pixels. The fixture gives each test a folder of its own, where
 * sources go into assets and results into out. A test writes sources, runs the three steps over
 * them and looks at the results or at the build's report. Many tests build the same folder several
 * times, because what one build leaves behind decides how much work the next one does.
 */
#include <cstdint>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "asset_builder/build.hpp"
#include "asset_builder/steps/steps.hpp"
#include "asset_builder/surface.hpp"

namespace asset_builder {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

// Colours have alpha in the top byte, then red, green and blue, as pixel() returns them.
constexpr std::uint32_t red = 0xffff0000, green = 0xff00ff00, blue = 0xff0000ff, clear = 0;

// The view is 8 x 4, so the plain picture has its last pixel at 7, 3 and the -hd one, twice as
// large, at 15, 7.
std::string svg(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 8 4">)" + body + "</svg>";
}

// The rectangle fills the whole view, and its id lets other files draw it by reference.
std::string filled(const std::string& colour) {
  return fmt::format(R"(<rect id="box" width="8" height="4" fill="{}"/>)", colour);
}

class AssetBuilder : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the folder's real name over the X's, so it needs a string that it may change.
    std::string pattern = fs::temp_directory_path() / "assets-XXXXXX";
    root_ = mkdtemp(pattern.data());
  }
  void TearDown() override { fs::remove_all(root_); }

  void put(const std::string& name, const std::string& text) {
    write_file(root_ / "assets" / name, text);
  }
  bool has(const std::string& name) const { return fs::exists(root_ / "out" / name); }

  BuildReport run(std::vector<std::string> only = {}) {
    return build({picture_step(), data_step(), sound_step()},
                 {root_ / "assets", root_ / "out", std::move(only)});
  }

  // Shifts the picture by -x, -y and paints it on a surface of one pixel, so that the pixel asked
  // for lands on the only one there is. Cairo converts the colours on the way, whatever format the
  // PNG was stored in.
  std::uint32_t pixel(const std::string& name, int x, int y) const {
    cairo_surface_t* png = cairo_image_surface_create_from_png((root_ / "out" / name).c_str());
    Surface dot(1, 1);
    const Canvas canvas(dot);
    cairo_set_source_surface(canvas.get(), png, -x, -y);
    cairo_paint(canvas.get());
    cairo_surface_destroy(png);
    return *reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(dot.get()));
  }

  fs::path root_;
};

// With a variants table a drawing is made only under the names in the table, so pen.png itself
// must not appear.
TEST_F(AssetBuilder, MakesFamiliesAndSheetsInBothSizes) {
  put("pen.svg", svg(filled("#f00") + R"(<rect width="4" height="4" fill="#00f"/>)"));
  // The heading names the colours to replace and each row gives a file and its new colours. The
  // swap must happen in one go: replacing red by blue and then blue by red would leave the whole
  // picture red, and the pixel at 4, 3 would not be blue.
  put("pen.variants.csv", "file,#f00,#00f\nsets/swapped,#00f,#f00\n");
  put("blink.svg", svg(filled("#f00")));
  // The sheet is 20 x 6 with one copy of the drawing at 1, 1 and another at 11, 1. In the -hd
  // sheet the second begins at 22, 2, so 21, 2 is still in the gap between them.
  put("blink.sheet.csv", "20,6,#f00\n1,1,#0f0\n11,1,#00f\n");
  ASSERT_THAT(run().errors, IsEmpty());

  EXPECT_FALSE(has("pen.png"));
  EXPECT_EQ(pixel("sets/swapped.png", 3, 3), red);
  EXPECT_EQ(pixel("sets/swapped.png", 4, 3), blue);
  EXPECT_EQ(pixel("sets/swapped-hd.png", 7, 7), red);
  EXPECT_EQ(pixel("sets/swapped-hd.png", 15, 7), blue);
  EXPECT_EQ(pixel("blink.png", 1, 1), green);
  EXPECT_EQ(pixel("blink-hd.png", 21, 2), clear);
  EXPECT_EQ(pixel("blink-hd.png", 22, 2), blue);
}

TEST_F(AssetBuilder, FollowsReferencesThroughOtherFiles) {
  // The box is green through its gradient but cut to its left half, so 3, 0 is painted and 4, 0
  // stays clear only if both inner references are resolved within this file.
  put("_shared/paints.svg", svg(R"svg(
      <linearGradient id="paint"><stop stop-color="#0f0"/></linearGradient>
      <clipPath id="left"><rect width="4" height="4"/></clipPath>
      <rect id="box" width="8" height="4" fill="url(#paint)" clip-path="url(#left)"/>)svg"));
  put("toys/_toys.svg", svg(R"(<use id="ball" href="../_shared/paints.svg#box"/>)"));
  // The same ids mean other things here.
  put("room/toy.svg", svg(R"(<g id="paint"/><g id="left"/><use href="../toys/_toys.svg#TOY"/>)"));
  // TOY is replaced inside the href, so the table can change text as well as colours. The #0f0 it
  // replaces stands in _shared/paints.svg, two references away.
  put("room/toy.variants.csv", "file,TOY,#0f0\ngreen,ball,#0f0\nblue,ball,#00f\n");
  // The 8 x 4 drawing is shown at half size from x = 4. At the -hd scale it begins at 8 and its
  // painted left half ends before 12, hence the pixels 11 and 12 below.
  put("room/small.svg", svg(R"(<image href="../_shared/paints.svg" x="4" width="4" height="2"/>)"));
  ASSERT_THAT(run().errors, IsEmpty());

  EXPECT_EQ(pixel("room/green.png", 3, 0), green);
  EXPECT_EQ(pixel("room/green.png", 4, 0), clear);
  EXPECT_EQ(pixel("room/blue.png", 3, 0), blue);
  EXPECT_EQ(pixel("room/small-hd.png", 11, 3), green);
  EXPECT_EQ(pixel("room/small-hd.png", 12, 3), clear);
  EXPECT_FALSE(has("_shared"));
}

// Each build here starts from what the one before left, so the counts hold only in this order.
TEST_F(AssetBuilder, MakesAgainOnlyWhatChangedAndClearsAwayTheRest) {
  put("_shared.svg", svg(filled("#f00")));
  put("a/user.svg", svg(R"(<use href="../_shared.svg#box"/>)"));
  put("b/data.json", "[1]");
  // The drawing gives a plain and an -hd picture and the data file one resource; _shared.svg gives
  // none.
  EXPECT_EQ(run().written, 3);

  const fs::path moved = root_.string() + "-moved";
  // The exchange hands the old path to rename and leaves the new one in root_. Nothing is made
  // again after the move, nor after the same text is written anew, since files are judged by their
  // content and not by place or time.
  fs::rename(std::exchange(root_, moved), moved);
  put("b/data.json", "[1]");
  EXPECT_EQ(run().written, 0);

  put("_shared.svg", svg(filled("#00f")));
  // A build limited to b must leave the stale picture in a alone, without marking it up to date:
  // the next full build still has to make both of its sizes.
  EXPECT_EQ(run({"b"}).written, 0);
  EXPECT_TRUE(has("a/user.png"));
  EXPECT_EQ(run().written, 2);
  EXPECT_EQ(pixel("a/user.png", 0, 0), blue);

  fs::remove(root_ / "out/b/data.json");
  EXPECT_EQ(run().written, 1);

  put("a/user.variants.csv", "file\nrenamed\n");
  fs::remove(root_ / "assets/b/data.json");
  // The two pictures under the old name and the resource of the deleted data file go.
  EXPECT_EQ(run().removed, 3);
  EXPECT_TRUE(has("a/renamed.png"));
}

TEST_F(AssetBuilder, NamesABrokenSourceInEveryBuildUntilItIsMended) {
  const struct {
    std::string file, text, reason;
  } cases[] = {
      {"bad.svg", "<svg", "line 1"},
      {"bad.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"/>)", "viewBox"},
      {"bad.svg", svg(R"(<use href="#lost"/>)"), "#lost"},
      {"bad.svg", svg(R"(<use href="good.svg#lost"/>)"), "good.svg#lost"},
      {"bad.svg", svg(R"(<use href="../outside.svg#box"/>)"), "outside the folder"},
      {"bad.json", "{", "parse error"},
      {"bad.variants.csv", "file,#f00\nshort\n", "row 2"},
      {"bad.sheet.csv", "8,4\n1,0\n", "sticks out"},
      {"bad.sound", "tone pitch=C5 length=1\nnoise band=900 length=1 gian=3", "line 2"},
      {"bad.sound", "voice mouth=a,x length=1", "mouth shape x"},
      {"bad.sound", "tone pitch=C5 length=1 level=0", "silent"},
      {"bad.sound", "play file=bad.sound", "plays itself"},
      {"bad.sound", "score file=_short_bar.abc", "Bar 1"},
  };
  // The second bar has three quarter notes where the metre asks for four. The underscore keeps the
  // score from being a source itself, so its error shows up only through bad.sound.
  put("_short_bar.abc", "X:1\nT:Short\nM:4/4\nL:1/4\nK:C\nCDEF | CDE | CDEF | C4 |\n");
  put("good.svg", svg(filled("#f00")));
  for (const auto& broken : cases) {
    SCOPED_TRACE(broken.text);
    // The tables for bad need a drawing beside them, so a good one is put back before each case;
    // the cases for bad.svg then overwrite it.
    put("bad.svg", svg(""));
    put(broken.file, broken.text);
    // The second attempt changes no file. It shows that a failed job is not taken for up to date,
    // which would hide the error.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_THAT(run().errors, ElementsAre(AllOf(StartsWith("bad."), HasSubstr(broken.reason))));
    }
    EXPECT_TRUE(has("good.png"));
    fs::remove(root_ / "assets" / broken.file);
    EXPECT_THAT(run().errors, IsEmpty());
  }
}

TEST_F(AssetBuilder, RefusesTwoSourcesForOnePicture) {
  put("ball.svg", svg(filled("#f00")));
  run();
  put("toy.svg", svg(filled("#00f")));
  put("toy.variants.csv", "file\nball\n");
  // The -hd pictures clash as well, so this is not the only error.
  EXPECT_THAT(run().errors, testing::Contains(HasSubstr("ball.png is also made by ball.svg")));

  put("toy.variants.csv", "file\ncube\n");
  EXPECT_THAT(run().errors, IsEmpty());
  // The clash left ball.png blue, painted by toy.svg. It is red again only because the clash made
  // ball.svg run again too, though its source never changed.
  EXPECT_EQ(pixel("ball.png", 0, 0), red);
}

TEST_F(AssetBuilder, RendersASoundTheSameEveryTimeAndFollowsItsScore) {
  const std::string heading = "X:1\nT:Chime\nM:none\nL:1/8\nK:C\n%%MIDI program 12\n";
  put("_chime.abc", heading + "ce|\n");
  put("hello.sound", "voice mouth=a,i length=0.2\nscore file=_chime.abc at=0.1\n");
  ASSERT_THAT(run().errors, IsEmpty());
  const std::string first = fingerprint(read_file(root_ / "out/hello.caf"));

  put("_chime.abc", heading + "cg|\n");
  // The .sound file is the same as before, so only the score, recorded as an input, can cause this
  // work.
  EXPECT_EQ(run().written, 2);
  EXPECT_NE(fingerprint(read_file(root_ / "out/hello.caf")), first);

  put("_chime.abc", heading + "ce|\n");
  run();
  // Going back to the first score must give the same bytes, so nothing in the sound may depend on
  // the time or on unrepeatable chance.
  EXPECT_EQ(fingerprint(read_file(root_ / "out/hello.caf")), first);
}

}  // namespace
}  // namespace asset_builder
