/*
 * Draws pictures, shapes, masks, scenes and text with a real engine and judges the captured frame
 * by single pixels. Tests put nodes on the stage, picture() supplies small images through the
 * documents folder, and expect_pixels() takes a new capture at each call, so changes between two
 * calls show up. Points are in stage units, with the visible area at 480 x 320 and its centre at
 * 240, 160.
 */
#include <gmock/gmock.h>

#include "playtest/engine_harness.hpp"
#include "support/expect_clean.hpp"
#include "support/pixels.hpp"

namespace nidrello {
namespace {

// Expected colours are written RRGGBB, the cells of a picture RRGGBBAA, so these four cannot be
// used as cells.
constexpr unsigned red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, dark = 0x000000;
constexpr std::uint32_t lit = 0xffffffff, unlit = 0x000000ff;
constexpr Vec2 middle{240, 160}, everywhere{704, 360};

class Drawing : public testing::Test {
 protected:
  struct Probe {
    Vec2 point;
    unsigned rgb;
  };

  /// A picture with `cell` units for each value.
  PictureFile picture(const std::vector<std::vector<std::uint32_t>>& cells, int cell = 20) {
    // A new number for each picture keeps two of them in one test from sharing a file.
    const std::string name = std::to_string(++pictures) + ".png";
    engine.documents().write(name, engine.graphics().encode_png(make_bitmap(cells, cell)));
    return {name, Directory::documents};
  }

  void expect_pixels(std::initializer_list<Probe> probes, int tolerance = 3) {
    const Bitmap shot = engine.capture();
    for (const auto& [point, rgb] : probes) {
      EXPECT_TRUE(looks_like(harness.pixel(shot, point), rgb, tolerance))
          << "at " << point.x << ", " << point.y;
    }
  }

  /// The rectangle around all that is not black.
  Rect inked() {
    const Bitmap shot = engine.capture();
    std::optional<Rect> ink;
    for (float y = 0; y < 320; ++y) {
      for (float x = 0; x < 480; ++x) {
        // Only red is looked at, which is enough for white text on black. Each lit point counts as
        // a full unit square, and a black frame gives an empty rectangle.
        if (harness.pixel(shot, {x, y}).r < 0.3F) continue;
        ink = ink.value_or(Rect{x, y, x, y}).united({x, y, x + 1, y + 1});
      }
    }
    return ink.value_or(Rect{});
  }

  void TearDown() override { expect_clean(harness); }

  EngineHarness harness;
  Engine& engine = harness.engine();
  Group& stage = harness.stage();
  int pictures = 0;
};

TEST_F(Drawing, PicturesAreTurnedTintedCutAndRepeated) {
  // Red and green lie above blue and white. A turn of 90 degrees brings red to the top right and
  // green to the bottom right; the tint multiplies, so white becomes 0x80ff00 and red 0x800000.
  const PictureFile quarters = picture({{0xff0000ff, 0x00ff00ff}, {0x0000ffff, lit}});
  stage.add_image(quarters, {40, 40}, {50, 50}).rotation = 90;
  stage.add_image(quarters, {40, 40}, {150, 50}).fill = {0.5F, 1, 0};
  stage.add_image(quarters, {40, 40}, {250, 50}).x_scale = -1;
  stage.add_image(quarters, {80, 40}, {350, 50}).tiling = {.count = {2, 1}};
  auto& sprite = stage.add<Sprite>(engine, Sheet::grid(quarters, {20, 20}, 4, 2, {}, {20, 20}));
  sprite.move_to({50, 150});
  // Frames count from 0, row by row, so 2 is the blue one. It covers 20 units around its centre,
  // and the point 15 units away stays dark.
  sprite.set_frame(2);
  expect_pixels({{{60, 40}, red},
                 {{60, 60}, green},
                 {{140, 40}, 0x800000},
                 {{160, 60}, 0x80ff00},
                 {{260, 40}, red},
                 {{240, 40}, green},
                 {{320, 40}, red},
                 {{340, 40}, green},
                 {{360, 40}, red},
                 {{45, 145}, blue},
                 {{55, 155}, blue},
                 {{65, 150}, dark}});
}

TEST_F(Drawing, Blends) {
  const struct {
    Blend blend;
    float alpha;
    // With add, 0x80 + 0x40 gives 0xc0 and larger sums stop at 0xff. With multiply, 0x80 * 0x40 /
    // 0xff gives 0x20, and at half alpha the mean of that and the ground's 0x80 is 0x50.
    unsigned rgb;
  } cases[] = {{Blend::normal, 1, 0x4080ff},   {Blend::normal, 0.5F, 0x6080a0},
               {Blend::add, 1, 0xc0ffff},      {Blend::add, 0.5F, 0xa0c0c0},
               {Blend::multiply, 1, 0x204040}, {Blend::multiply, 0.5F, 0x506040}};
  stage.add_rect(everywhere, middle, Color::rgb(0x808040));
  Image& image = stage.add_image(picture({{0x4080ffff, 0}}), {200, 100}, middle);
  for (const auto& [blend, alpha, rgb] : cases) {
    for (const float rotation : {0, 5}) {
      image.blend = blend;
      image.alpha = alpha;
      image.rotation = rotation;
      // The second cell is fully transparent and must leave the ground untouched under each blend,
      // tilted or not.
      expect_pixels({{{190, 160}, rgb}, {{290, 160}, 0x808040}});
    }
  }
}

TEST_F(Drawing, AnEdgeHasNoDarkFringe) {
  stage.add_rect(everywhere, middle, white);
  // The hidden half is black with no alpha. Two cells stretched over 200 units blend into each
  // other around x = 240, where unweighted mixing would let that black show as grey.
  stage.add_image(picture({{lit, 0x00000000}}, 1), {200, 100}, middle);
  expect_pixels({{{220, 160}, 0xffffff}, {{240, 160}, 0xffffff}, {{260, 160}, 0xffffff}});
}

TEST_F(Drawing, ContainersClipAlsoNestedAndTurned) {
  Group& outer = stage.add_group({100, 100});
  outer.clip = Rect::around({}, {100, 100});
  Group& inner = outer.add_group({40, -40});
  // The inner centre is at 140, 60, so this clip spans 110 to 170 by 30 to 90. The outer one spans
  // 50 to 150 both ways, which leaves 110 to 150 by 50 to 90; the probes sit just inside two
  // corners and just outside the four edges.
  inner.clip = Rect::around({}, {60, 60});
  inner.add_rect(everywhere, {}, Color::rgb(red));

  Group& turned = stage.add_group({300, 200});
  turned.clip = Rect::around({}, {100, 100});
  // Turned by 45 degrees, the square reaches 50 * 1.414 = 70.7 units along the axes, so 65 to the
  // right is inside, while its former corner region at 45, 45 is not.
  turned.rotation = 45;
  turned.add_rect(everywhere, {}, Color::rgb(green));
  expect_pixels({{{111, 89}, red},
                 {{149, 51}, red},
                 {{109, 80}, dark},
                 {{120, 91}, dark},
                 {{151, 60}, dark},
                 {{140, 49}, dark},
                 {{365, 200}, green},
                 {{345, 245}, dark}});
}

TEST_F(Drawing, MasksMoveScaleAndNest) {
  Group& outer = stage.add_group(middle);
  Rectangle& sheet = outer.add_rect(everywhere, {}, Color::rgb(red));
  // Brightness and alpha of the mask both count: grey halves the red, and white without alpha
  // hides it. Beyond the mask's 40 units nothing is drawn.
  Mask& mask = outer.set_mask(picture({{lit, unlit}, {0x808080ff, 0xffffff00}}));
  expect_pixels({{{230, 150}, red},
                 {{250, 150}, dark},
                 {{230, 170}, 0x800000},
                 {{250, 170}, dark},
                 {{218, 150}, dark},
                 {{230, 138}, dark}});

  // Now the mask is 160 units wide around 340, 160, so its lit cell covers 260 to 340 by 80 to
  // 160.
  mask.position = {100, 0};
  mask.scale = {4, 4};
  expect_pixels({{{230, 150}, dark}, {{265, 85}, red}, {{330, 150}, red}, {{350, 150}, dark}});

  // The inner mask is lit from 300 to 380 by 100 to 180. Where it meets the grey cell of the outer
  // one the two multiply, giving 0x800000.
  sheet.set_mask(picture({{unlit, lit}}, 80)).position = {60, -20};
  expect_pixels({{{280, 120}, dark}, {{320, 120}, red}, {{320, 170}, 0x800000}, {{320, 90}, dark}});
}

TEST_F(Drawing, ACrossFadeMixesTwoFinishedScenes) {
  const PictureFile left_half = picture({{lit, unlit}});
  engine.scenes().add("old", [&] {
    auto scene = std::make_unique<Scene>(engine);
    scene->add_rect(everywhere, middle, Color::rgb(red));
    return scene;
  });
  engine.scenes().add("new", [&] {
    auto scene = std::make_unique<Scene>(engine);
    scene->add_rect({400, 300}, middle, Color::rgb(green));
    scene->add_rect({100, 100}, {100, 60}, Color::rgb(blue)).set_mask(left_half);
    Group& window = scene->add_group({300, 60});
    window.clip = Rect::around({}, {40, 40});
    window.add_rect(everywhere, {}, Color::rgb(blue));
    return scene;
  });
  harness.go_to("old");
  engine.scenes().go_to("new", 1s);
  // One frame and half of the second later, both scenes count half. At 90, 60 blue and red give
  // 0x800080 with no trace of the green beneath the blue, as the scenes are completed before they
  // are mixed.
  harness.frame();
  harness.wait(500ms);
  expect_pixels({{{90, 60}, 0x800080},
                 {{110, 60}, 0x808000},
                 {{300, 60}, 0x800080},
                 {{300, 260}, 0x808000},
                 {{10, 160}, 0x800000}});
  harness.wait(500ms);
  expect_pixels({{{90, 60}, blue}, {{110, 60}, green}, {{10, 160}, dark}});
}

TEST_F(Drawing, ShapesFillTheirOutlinesAndNoMore) {
  // 26 units out both ways is 36.8 from the centre, within the radius of 40; 30 both ways is 42.4,
  // beyond it.
  stage.add<Circle>(engine, 40.F).move_to({50, 50});
  auto& framed = stage.add<Rectangle>(engine, Vec2{80, 80}, 20.F);
  framed.move_to({150, 50});
  framed.stroke = Color::rgb(red);
  framed.stroke_width = 6;
  // The second corner cuts a notch down to y = 60, so 250, 30 is dark though it lies within the
  // bounds.
  stage.add<Polygon>(engine, std::vector<Vec2>{{0, 0}, {40, 50}, {80, 0}, {80, 80}, {0, 80}})
      .move_to({250, 50});
  // The stroke reaches 4 units to either side of the path: 202 is inked, 206 is not, and the
  // inside of the bend stays empty.
  stage.add<Line>(engine, std::vector<Vec2>{{10, 200}, {110, 200}, {110, 300}}).stroke_width = 8;
  constexpr unsigned ink = 0xffffff;
  expect_pixels({{{76, 76}, ink},
                 {{80, 80}, dark},
                 {{150, 50}, ink},
                 {{150, 10}, red},
                 {{111, 11}, dark},
                 {{250, 30}, dark},
                 {{215, 30}, ink},
                 {{250, 80}, ink},
                 {{60, 202}, ink},
                 {{60, 206}, dark},
                 {{112, 250}, ink},
                 {{90, 220}, dark}});
}

TEST_F(Drawing, BlurSoftensEdgesWithinItsReach) {
  Image& image = stage.add_image(picture({{lit, unlit}}, 50), {100, 50}, middle);
  image.set_blur(12);
  // The outer border of a picture stays sharp, as the corner probe shows; only the change between
  // its cells at x = 240 is softened.
  expect_pixels({{{191, 136}, 0xffffff}, {{225, 160}, 0xffffff}, {{255, 160}, dark}});
  const std::initializer_list<Probe> edge = {
      {{236, 160}, 0xc8c8c8}, {{240, 160}, 0x808080}, {{244, 160}, 0x303030}};
  // Values on the slope depend on the exact curve, hence the wide tolerance.
  expect_pixels(edge, 20);

  // A rectangle's edges soften alike, all four of them.
  image.destroy();
  // Its right edge also lies at x = 240, so the same probes apply.
  stage.add_rect({100, 50}, {190, 160}).blur = 12;
  expect_pixels({{{200, 160}, 0xffffff}, {{255, 160}, dark}, {{200, 120}, dark}});
  expect_pixels(edge, 20);
  expect_pixels({{{144, 160}, 0xc8c8c8}, {{140, 160}, 0x808080}, {{200, 135}, 0x808080}}, 20);
}

TEST_F(Drawing, TextFillsItsBoundsAndWraps) {
  Text& text = stage.add_text("Ähnlich groß", {.size = 30}, middle);
  // Kept from the single line, as the measure for the wrapped text below.
  const Rect line = inked();
  EXPECT_NEAR(line.left, text.stage_bounds().left, 3);
  EXPECT_NEAR(line.right, text.stage_bounds().right, 3);
  EXPECT_NEAR(line.centre().y, middle.y, 4);
  EXPECT_NEAR(line.height(), 34, 4);

  // Must go first, or inked() would measure both texts together.
  text.destroy();
  stage.add_text("Ähnlich groß", {.size = 30, .wrap_width = 130}, middle);
  EXPECT_LT(inked().width(), 130);
  EXPECT_GT(inked().height(), 2 * line.height());
}

}  // namespace
}  // namespace nidrello
