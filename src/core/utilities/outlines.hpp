#pragma once

#include <span>
#include <vector>

#include "engine/display/group.hpp"

namespace nidrello {

/// The points as the flat list x1, y1, x2, y2 ...
std::vector<float> polygon2outline(std::span<const Vec2> points);

/// And back. A last number without a partner gives a point whose y is not a number.
std::vector<Vec2> outline2polygon(std::span<const float> outline);

/// A line through the whole points of a flat list.
Line& draw_outline(Group& parent, std::span<const float> outline);

}  // namespace nidrello
