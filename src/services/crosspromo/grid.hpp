#pragma once

#include <algorithm>

#include "engine/basics/geometry.hpp"

namespace nidrello::crosspromo {

/// Where the icons lie in the panel's scroll view.
struct Grid {
  static constexpr Vec2 icon_size{96, 130};
  static constexpr Vec2 gap{15, 10};
  static constexpr float side_margins = 20;

  /// `safe_width` is what no cut-out hides.
  Grid(Vec2 visible, float safe_width) : columns(visible.y > visible.x ? 4 : 6) {
    const float usable = std::min(visible.x, safe_width);
    const float cell_width = (usable - side_margins) / static_cast<float>(columns) - gap.x;
    icon_scale = std::min(1.0f, cell_width / icon_size.x);
    step = icon_size * (cell_width / icon_size.x) + gap;
    first = step / 2.0f + Vec2{(side_margins + visible.x - usable) / 2, 60};
  }

  /// The centre of an icon, from 0.
  Vec2 cell(int index) const { return first + step * Vec2{index % columns, index / columns}; }
  Vec2 middle_of_first_row() const { return (cell(0) + cell(columns - 1)) / 2.0f; }
  float left() const { return first.x - step.x / 2; }

  int columns;
  float icon_scale;
  Vec2 step;
  Vec2 first;
};

}  // namespace nidrello::crosspromo
