/*
 * Converts between points and flat lists of coordinates, and draws such a list as a line.
 */
#include "core/utilities/outlines.hpp"

#include <cmath>

namespace nidrello {

std::vector<float> polygon2outline(std::span<const Vec2> points) {
  std::vector<float> outline;
  for (const Vec2 point : points) outline.insert(outline.end(), {point.x, point.y});
  return outline;
}

std::vector<Vec2> outline2polygon(std::span<const float> outline) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < outline.size(); i += 2) {
    // The list 1, 2, 3 gives the points (1, 2) and (3, NaN).
    points.emplace_back(outline[i], i + 1 < outline.size() ? outline[i + 1] : NAN);
  }
  return points;
}

Line& draw_outline(Group& parent, std::span<const float> outline) {
  // Integer division drops an unpaired last number, 7 becoming 6, so the line gets no NaN from the
  // conversion.
  return parent.add<Line>(parent.engine(), outline2polygon(outline.first(outline.size() / 2 * 2)));
}

}  // namespace nidrello
