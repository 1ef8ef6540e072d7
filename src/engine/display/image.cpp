/*
 * Loads pictures through the engine and draws them as one quad, as tiles or as free triangles;
 * without a texture nothing is drawn. A Sprite is an Image that shows one part of its texture:
 * frame events add to the elapsed time, the time picks a frame, and the frame sets the texture
 * rectangle for the next draw.
 */
#include "engine/display/image.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {

Image::Image(Engine& engine, const PictureFile& file, std::optional<Vec2> wanted_size)
    : Filled(engine, {}), file_(file), picture_(engine.pictures().load(file)) {
  size = wanted_size.value_or(picture_.size);
}

void Image::set_file(const PictureFile& file) {
  file_ = file;
  picture_ = engine().pictures().load(file_);
}

void Image::set_blur(float reach) {
  // Loads from the file again, so a new blur replaces the last one instead of adding to it. A
  // later set_file loads without blur.
  if (picture_.texture) picture_ = engine().pictures().load(file_, reach);
}

void Image::show_part(const Rect& part) {
  // Scales picture units to the range 0 to 1: in a picture of 200 by 100, the part from (50, 0) to
  // (100, 50) becomes (0.25, 0) to (0.5, 0.5).
  if (picture_.texture) uv_ = Transform::of({}, 0, 1.0f / picture_.size)(part);
}

void Image::draw(Canvas& canvas) {
  if (!picture_.texture) return;
  if (tiling) return draw_tiles(canvas);

  Canvas::Quad corners = Canvas::corners_of(box());
  for (std::size_t i = 0; i < corners.size(); ++i) corners[i] += corner_offsets[i];
  canvas.quad({picture_.texture.get(), fill, blend}, corners, uv_);
}

// A quad a tile, since ES 2 repeats only textures whose sides are powers of two.
void Image::draw_tiles(Canvas& canvas) const {
  constexpr float most_tiles = 128;
  const Rect area = box();
  const Vec2 count{std::min(tiling->count.x, most_tiles), std::min(tiling->count.y, most_tiles)};
  // The negated comparison also turns away a count that is not a number.
  if (area.empty() || !(count.x > 0 && count.y > 0)) return;

  const Vec2 tile = size / count;
  // Keeps only the fraction, from 0 up to 1: an offset of 1.25 shifts by 0.25, and -0.25 by 0.75.
  const Vec2 shift{tiling->offset.x - std::floor(tiling->offset.x),
                   tiling->offset.y - std::floor(tiling->offset.y)};
  // A shift needs one more row: with a count of 2 and a shift of 0.25, rows 0 to 2 are drawn, the
  // first without its top quarter and the last with only that quarter.
  for (int row = 0; static_cast<float>(row) < count.y + shift.y; ++row) {
    for (int column = 0; static_cast<float>(column) < count.x + shift.x; ++column) {
      const Vec2 corner = Vec2{area.left, area.top} + (Vec2{column, row} - shift) * tile;
      const Transform uv_to_local = Transform::of(corner, 0, tile);
      const Rect shown = uv_to_local(Canvas::whole_texture).intersected(area);
      // Mapping the cut rectangle back gives just the share of the texture it covers, so a tile at
      // the edge is cropped and not squeezed.
      canvas.quad({picture_.texture.get(), fill, blend}, Canvas::corners_of(shown),
                  uv_to_local.inverse()(shown));
    }
  }
}

Sheet Sheet::grid(PictureFile file, Vec2 frame_size, int count, int columns, Vec2 origin,
                  Vec2 pitch) {
  Sheet sheet{std::move(file), {}};
  for (int i = 0; i < count; ++i) {
    // With 4 columns, frame 5 lies in column 1 of row 1. The pitch runs from corner to corner, so
    // it includes any gap between frames.
    const Vec2 corner = origin + Vec2{i % columns, i / columns} * pitch;
    sheet.frames.push_back(Rect::around(corner + frame_size / 2.0f, frame_size));
  }
  return sheet;
}

Sprite::Sprite(Engine& engine, Sheet sheet)
    : Image(engine, sheet.file, sheet.frames.at(0).size()), frames_(std::move(sheet.frames)) {
  set_animation({});
}

void Sprite::set_frame(int frame) {
  // An index out of range, negative ones included, throws here, before frame_ changes.
  show_part(frames_.at(static_cast<std::size_t>(frame)));
  frame_ = frame;
}

void Sprite::set_animation(Animation animation) {
  pause();
  animation_ = std::move(animation);
  if (animation_.frames.empty()) {
    animation_.frames.resize(frames_.size());
    std::iota(animation_.frames.begin(), animation_.frames.end(), 0);
  }
  // advance divides by this time, so it must not be zero.
  animation_.time = std::max(animation_.time, Duration{1});
  elapsed_ = {};
  set_frame(animation_.frames.front());
}

void Sprite::play() {
  // A second listener would advance the time twice per frame. The elapsed time is kept over a
  // pause, so playing resumes where it stopped.
  if (playing()) return;
  ticker_ = listen<FrameEvent>([this](const FrameEvent& event) { advance(event.delta); });
}

void Sprite::advance(Duration delta) {
  elapsed_ += delta;
  // The tiny addition keeps a rounding error just below a frame boundary from showing the previous
  // frame.
  const double passes = elapsed_ / animation_.time + 1e-9;
  if (animation_.passes > 0 && passes >= animation_.passes) {
    set_frame(animation_.frames.back());
    elapsed_ = {};
    return pause();
  }
  const std::size_t count = animation_.frames.size();
  // With 4 frames, 2.6 passes give 10.4, cut to 10, and 10 % 4 shows entry 2.
  set_frame(
      animation_.frames[static_cast<std::size_t>(passes * static_cast<double>(count)) % count]);
}

Mesh::Mesh(Engine& engine, const PictureFile& file)
    : Node(engine), picture_(engine.pictures().load(file)) {}

std::optional<Rect> Mesh::bounds_under(const Transform& placement) const {
  return bounds_of(points, placement);
}

void Mesh::draw(Canvas& canvas) {
  if (picture_.texture) canvas.triangles({picture_.texture.get(), fill}, points, uvs, indices);
}

std::optional<Rect> bounds_of(const std::vector<Vec2>& points, const Transform& placement) {
  std::optional<Rect> bounds;
  for (const Vec2 point : points) {
    const Rect dot = Rect::around(placement(point), {});
    bounds = bounds ? bounds->united(dot) : dot;
  }
  return bounds;
}

}  // namespace nidrello
