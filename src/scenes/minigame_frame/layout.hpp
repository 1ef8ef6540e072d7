#pragma once

#include <functional>
#include <string_view>

#include "core/display_object.hpp"

namespace nidrello {

/// A row of a room's table of fixed pictures: the picture's name, its size and its place.
struct Prop {
  const char* file;
  Vec2 size;
  Vec2 position;
};

/// Writes the `file` of each picture, as the layout names it, to the debug log under the name of
/// the scene that builds.
using SceneNote = std::function<void(std::string_view)>;

/// Builds a layer or group record of a layout file into `parent`: all of its pictures and groups,
/// or one drawn at random when it says `choose`. Each picture is noted before it is made.
void layout_objects(const Json& record, Group& parent, const SceneNote& note);

/// Builds each layer record of the file into the object's layer of that name, which is made on top
/// when there is none.
void build_layout(DisplayObject& object, const std::string& file, const SceneNote& note);

}  // namespace nidrello
