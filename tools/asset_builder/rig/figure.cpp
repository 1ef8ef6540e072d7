/*
 * Loads the figure's bones, slots, default skin and events from tables, and supplies the geometry
 * that goes with them. Rows marked with a star are doubled into a left and a right one before they
 * are used. Tables are read in order, because slots refer to bones and the skin to slots, and a
 * bone may refer only to bones listed above it. Positions and angles are kept as they are on the
 * page; the local_ methods convert them to the parent's frame.
 */
#include "asset_builder/rig/figure.hpp"

#include <cmath>
#include <sstream>
#include <stdexcept>

#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>

#include "asset_builder/table.hpp"

namespace asset_builder::rig {
namespace {

/// The rows of a table, those named with a `*` once for each side.
std::vector<Row> read_rows(Workshop& workshop, const std::string& name, const Row& header) {
  const Table table = read_table(workshop, figure_source(name));
  // The columns are later read by number, so their order matters as much as their names.
  if (table.header != header) throw std::runtime_error(name + " has other columns than expected");
  std::vector<Row> rows;
  for (const Row& row : table.rows) {
    if (!row[0].ends_with('*')) {
      rows.push_back(row);
      continue;
    }
    for (const char* side : {"l", "r"}) {
      // Every cell is replaced, so "hand_*" with the parent "arm_*" gives "hand_l" on "arm_l" and
      // "hand_r" on "arm_r".
      for (std::string& cell : rows.emplace_back(row)) cell = replace_all(cell, {{"*", side}});
    }
  }
  return rows;
}

// Finds the item of that very name and its two sides: "hand" also matches "hand_l" and "hand_r".
template <typename Item>
std::vector<std::size_t> named(const std::vector<Item>& items, const std::string& name) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::string& own = items[i].name;
    if (own == name || own == name + "_l" || own == name + "_r") found.push_back(i);
  }
  return found;
}

template <typename Item>
std::optional<std::size_t> earlier(const std::vector<Item>& items, const std::string& name) {
  if (name.empty()) return std::nullopt;
  const auto found = named(items, name);
  // No match and several matches both throw, so a reference to one of a pair must name its side.
  if (found.size() != 1) throw std::runtime_error(name + " is used before it is listed");
  return found.front();
}

}  // namespace

// Scales first, then turns, then moves; the braces are columns, as glm stores them. With 90
// degrees and a scale of (2, 1), the point (1, 0) lands at (0, 2) from the position.
Matrix placement(Point position, double degrees, Point scale) {
  const double cos = std::cos(glm::radians(degrees));
  const double sin = std::sin(glm::radians(degrees));
  return {{cos * scale.x, sin * scale.x, 0}, {-sin * scale.y, cos * scale.y, 0}, {position, 1}};
}

Point apply(const Matrix& matrix, Point point) {
  return matrix * glm::dvec3(point, 1);
}

double direction(Point vector) {
  return glm::degrees(std::atan2(vector.y, vector.x));
}

// Brings an angle to between -180 and 180: 270 becomes -90.
double wrapped(double degrees) {
  return std::remainder(degrees, 360);
}

// `steps` is the number of steps to one unit: 2.34 with 10 steps gives 2.3.
double rounded(double value, double steps) {
  return std::round(value * steps) / steps + 0.0;  // The sum turns -0 into 0.
}

std::string figure_source(const std::string& name) {
  return "animations/_figure/" + name;
}

Figure::Figure(Workshop& workshop) {
  const Row columns = {"bone", "parent", "x", "y", "angle", "reaches", "spring"};
  for (const Row& row : read_rows(workshop, "bones.csv", columns)) {
    const bool left = is_left(row[0]);
    Bone bone{.name = row[0],
              .parent = earlier(bones, row[1]),
              .position = {to_number(row[2]) * (left ? -1 : 1), to_number(row[3])},
              .reaches = earlier(bones, row[5]),
              .spring = row[6].empty() ? 0 : to_number(row[6])};
    if (!row[4].empty()) bone.angle = wrapped(left ? 180 - to_number(row[4]) : to_number(row[4]));
    // Comes after the table's angle and replaces it, so a bone that reaches for another points at
    // it.
    if (bone.reaches) bone.angle = direction(bones[*bone.reaches].position - bone.position);
    bones.push_back(bone);
  }

  for (const Row& row : read_rows(workshop, "slots.csv", {"slot", "bone"})) {
    // A slot without a bone hangs on the first one.
    slots.push_back({.name = row[0], .bone = earlier(bones, row[1]).value_or(0)});
  }
  for (const Row& row :
       read_rows(workshop, "default_skin.csv", {"slot", "file", "at_rest", "drawings"})) {
    Slot& slot = slots[earlier(slots, row[0]).value()];
    slot.file = row[1];
    slot.at_rest = row[2];
    std::istringstream drawings(row[3]);
    for (std::string id; drawings >> id;) slot.drawings.push_back(id);
  }
  for (const Row& row : read_rows(workshop, "events.csv", {"event"})) events.push_back(row[0]);
}

std::vector<std::size_t> Figure::bones_named(const std::string& name) const {
  return named(bones, name);
}

std::vector<std::size_t> Figure::slots_named(const std::string& name) const {
  return named(slots, name);
}

Point Figure::local_position(const Bone& bone) const {
  if (!bone.parent) return bone.position;
  return apply(glm::inverse(bones[*bone.parent].at_rest()), bone.position);
}

double Figure::local_angle(const Bone& bone) const {
  // The difference can pass the half turn: 170 on a parent at -170 is 340, which wraps to -20.
  return wrapped(bone.angle - (bone.parent ? bones[*bone.parent].angle : 0));
}

}  // namespace asset_builder::rig
