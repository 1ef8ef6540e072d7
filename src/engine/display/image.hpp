#pragma once

#include <array>
#include <vector>

#include "engine/display/node.hpp"

namespace nidrello {

/// A node that is drawn in one colour or tint within a rectangle, placed by its anchor.
class Filled : public Node {
 public:
  Filled(Engine& engine, Vec2 initial_size) : Node(engine), size(initial_size) {}

  Vec2 size;
  Color fill = white;  ///< A picture is multiplied by it.
  Blend blend = Blend::normal;

  std::optional<Rect> bounds_under(const Transform& placement) const override {
    return placement(box());
  }

 protected:
  Rect box() const { return Rect::around((reference::centre - anchor) * size, size); }
};

/// A picture. A missing one is reported, and draws nothing.
class Image : public Filled {
 public:
  /// Shows the picture `count` times across and down, shifted by `offset` tiles.
  struct Tiling {
    Vec2 count{1, 1};
    Vec2 offset{};
  };

  /// Without a size, at the picture's own.
  Image(Engine& engine, const PictureFile& file, std::optional<Vec2> size = {});

  std::optional<Tiling> tiling;

  /// Moves the top left, top right, bottom right and bottom left corner.
  std::array<Vec2, 4> corner_offsets{};

  const std::string& file() const { return file_.name; }

  /// Shows another picture at the same size.
  void set_file(const PictureFile& file);

  /// A Gaussian blur that reaches this many of the picture's own units.
  void set_blur(float reach);

 protected:
  void draw(Canvas& canvas) override;

  /// Shows only this rectangle, given in the picture's own units.
  void show_part(const Rect& part);

 private:
  void draw_tiles(Canvas& canvas) const;

  PictureFile file_;
  Picture picture_;
  Rect uv_{0, 0, 1, 1};
};

/// A picture that holds frames.
struct Sheet {
  PictureFile file;
  std::vector<Rect> frames;  ///< In the picture's own units.

  /// Frames of one size, row by row, the first with its top left corner at `origin`.
  static Sheet grid(PictureFile file, Vec2 frame_size, int count, int columns, Vec2 origin,
                    Vec2 pitch);
};

/// Shows one frame of a sheet, or plays them. Frames count from 0.
class Sprite : public Image {
 public:
  struct Animation {
    std::vector<int> frames;  ///< Empty: all of them, in order.
    Duration time = 1s;       ///< For one pass.
    int passes = 0;           ///< 0: without end.
  };

  Sprite(Engine& engine, Sheet sheet);

  int frame() const { return frame_; }
  void set_frame(int frame);

  /// Shows the animation's first frame and waits for `play`.
  void set_animation(Animation animation);
  void play();
  void pause() { ticker_.cancel(); }
  bool playing() const { return ticker_.active(); }

 private:
  void advance(Duration delta);

  std::vector<Rect> frames_;
  Animation animation_;
  Duration elapsed_{};
  Ticket ticker_;
  int frame_ = 0;
};

/// Triangles over a picture.
class Mesh : public Node {
 public:
  Mesh(Engine& engine, const PictureFile& file);

  std::vector<Vec2> points;
  std::vector<Vec2> uvs;  ///< One for each point, from 0 to 1.
  std::vector<std::uint16_t> indices;
  Color fill = white;

  std::optional<Rect> bounds_under(const Transform& placement) const override;

 protected:
  void draw(Canvas& canvas) override;

 private:
  Picture picture_;
};

/// The rectangle around the points once they are placed; none when there are none.
std::optional<Rect> bounds_of(const std::vector<Vec2>& points, const Transform& placement = {});

}  // namespace nidrello
