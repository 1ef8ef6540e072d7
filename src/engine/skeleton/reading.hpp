#pragma once

// What the readers of skeletons and of animations share.

#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/io/json_fwd.hpp"
#include "engine/skeleton/skeleton_data.hpp"

namespace nidrello::skeleton_reading {

/// Puts the item's name before any error that reading it gives.
template <typename Read>
auto within(const std::string& item, Read read) {
  try {
    return read();
  } catch (const SkeletonError& error) {
    throw SkeletonError(item + ": " + error.what());
  } catch (const Json::exception& error) {
    throw SkeletonError(item + ": " + error.what());
  }
}

template <typename Read>
void for_each_member(const Json& object, Read read) {
  for (const auto& member : object.get_ref<const Json::object_t&>()) {
    within(member.first, [&] { read(member.first, member.second); });
  }
}

/// The object under `key` may be absent.
template <typename Read>
void for_each_member(const Json& parent, const char* key, Read read) {
  if (parent.contains(key)) within(key, [&] { for_each_member(parent[key], read); });
}

inline const Json::array_t& list_of(const Json& json) {
  return json.get_ref<const Json::array_t&>();
}

template <typename Item>
std::size_t require(const std::vector<Item>& items, const char* kind, const std::string& name) {
  if (const auto index = index_of(items, name)) return *index;
  throw SkeletonError(std::string(kind) + " not found: " + name);
}

/// From "rrggbbaa".
inline Color to_color(const std::string& hex) {
  unsigned value = 0;
  const char* end = hex.data() + hex.size();
  if (hex.size() != 8 || std::from_chars(hex.data(), end, value, 16).ptr != end) {
    throw SkeletonError("not a colour: " + hex);
  }
  Color color = Color::rgb(value >> 8);
  color.a = static_cast<float>(value & 0xff) / 255;
  return color;
}

/// From a flat list x, y, x, y...
inline std::vector<Vec2> to_points(const Json& numbers, float scale) {
  std::vector<Vec2> points;
  for (std::size_t i = 0; i < list_of(numbers).size(); i += 2) {
    points.push_back(Vec2{numbers[i].get<float>(), numbers.at(i + 1).get<float>()} * scale);
  }
  return points;
}

}  // namespace nidrello::skeleton_reading
