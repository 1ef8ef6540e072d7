#pragma once

#include <optional>
#include <string>
#include <vector>

#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>

#include "asset_builder/job.hpp"

namespace asset_builder::rig {

/// The figure's space is that of its drawings: content units, y down, angles clockwise in degrees.
using Point = glm::dvec2;
using Matrix = glm::dmat3;

Matrix placement(Point position, double degrees, Point scale = {1, 1});
Point apply(const Matrix& matrix, Point point);
double direction(Point vector);

/// The same direction, between -180 and 180.
double wrapped(double degrees);

/// To the hundredth or so, which keeps the files small.
double rounded(double value, double steps = 100);

/// The name of one of the figure's files.
std::string figure_source(const std::string& name);

struct Bone {
  std::string name;
  std::optional<std::size_t> parent;
  Point position{};  ///< On the seated figure, like the angle.
  double angle = 0;
  std::optional<std::size_t> reaches;  ///< Points at that bone and stretches to it.
  double spring = 0;                   ///< How far it swings behind its parent's moves.

  Matrix at_rest() const { return placement(position, angle); }
};

struct Slot {
  std::string name;
  std::size_t bone = 0;
  /// What animations may show here, from the default skin. The other slots belong to skins.
  std::string file;
  std::vector<std::string> drawings;
  std::string at_rest;
};

inline bool is_left(const std::string& name) {
  return name.ends_with("_l");
}

/// The bones, slots and events that drawings and animations refer to.
struct Figure {
  explicit Figure(Workshop& workshop);

  /// The one of that name, the left and the right of a pair, or none.
  std::vector<std::size_t> bones_named(const std::string& name) const;
  std::vector<std::size_t> slots_named(const std::string& name) const;

  /// Where the bone rests in its parent's frame.
  Point local_position(const Bone& bone) const;
  double local_angle(const Bone& bone) const;

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<std::string> events;
};

/// One size of the figure.
struct Variant {
  const char* folder;
  const char* tables_folder;
  double size;

  /// Skeleton files have y up and four units to the content unit.
  Point to_file(Point point) const { return {point.x * 4 * size, -point.y * 4 * size}; }
};

inline constexpr Variant variants[] = {{"animations/", "", 1},
                                       {"animations_kg/", "animations_kg/", 0.7}};

}  // namespace asset_builder::rig
