/*
 * Works out which rectangle of the screen the game may draw in, and how much of it a cut-out
 * takes. The constructor clips the actual screen to a design area centred on the content; the
 * offsets and bars are then measured from that clipped rectangle. The screen and settings are held
 * by reference and must outlive the object.
 */
#include "core/screen_edges.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/group.hpp"

namespace nidrello {
namespace {

Rect design_area(const Screen& screen, const Settings& settings) {
  Vec2 size{settings.design_game_width, settings.design_game_height};
  // The settings give the size in portrait terms, so 360 by 704 becomes 704 by 360 for wide
  // content.
  if (screen.content.width() > screen.content.height()) std::swap(size.x, size.y);
  return Rect::around(screen.content.centre(), size);
}

}  // namespace

ScreenEdges::ScreenEdges(const Screen& screen, const Settings& settings)
    : Rect(screen.actual.intersected(design_area(screen, settings))),
      screen_(screen),
      settings_(settings) {}

ScreenEdges::Suffix ScreenEdges::get_suffix() const {
  return screen_.hd ? Suffix{"-hd", 0.5f, screen_.scale} : Suffix{"", 1, screen_.scale};
}

std::pair<float, float> ScreenEdges::margins(Axis axis) const {
  const int index = axis == Axis::landscape ? 0 : 1;
  // `margin` is the total lost along the axis and `side` the part on the near edge. With edges at
  // the screen's own, a loss of 44 gives {44, 0} if all of it is near and {0, 44} if all is far;
  // 44 on both sides makes 88, split evenly.
  const float margin = std::abs((screen_.actual.size() - screen_.safe.size())[index]);
  const float side = std::abs(index == 0 ? screen_.safe.left - left : screen_.safe.top - top);
  if (margin == 0 || side < 0.5f) return {0, margin};
  if (std::abs(side - margin) < 0.5f) return {side, 0};
  return {margin / 2, margin / 2};
}

float ScreenEdges::get_safe_offset(Axis axis) const {
  const auto [near, far] = margins(axis);
  return std::max(near, far);
}

float ScreenEdges::get_left_safe_offset() const {
  return std::abs(screen_.safe.left - left);
}

float ScreenEdges::get_right_safe_offset() const {
  return margins(Axis::landscape).second;
}

void ScreenEdges::add_black_bars(Group& parent) const {
  const Rect& all = screen_.actual;
  for (const Rect& bar :
       {Rect{all.left, all.top, left, all.bottom}, Rect{right, all.top, all.right, all.bottom},
        Rect{all.left, all.top, all.right, top}, Rect{all.left, bottom, all.right, all.bottom}}) {
    // On an axis where the edges reach the screen's own, the bar has no area and is left out.
    if (!bar.empty()) parent.add_rect(bar.size(), bar.centre(), black);
  }
}

void ScreenEdges::safe_frame(Group& parent) const {
  Rectangle& frame = parent.add_rect(screen_.content.size(), screen_.content.centre(), transparent);
  frame.stroke = {0, 0, 1};
  frame.stroke_width = 1;
}

}  // namespace nidrello
