/*
 * Turns a layout file into pictures and groups. The file is a list of layer records; each is
 * walked by two functions that call each other, so groups may be nested to any depth.
 */
#include "scenes/minigame_frame/layout.hpp"

#include "core/storage.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

void build_object(const Json& object, Group& parent, const SceneNote& note) {
  const Vec2 position{object.value("x", 0.0f), object.value("y", 0.0f)};
  // A record with `objects` is a group. Only its position is used; scale, rotation and alpha are
  // read for pictures alone.
  if (object.contains("objects")) return layout_objects(object, parent.add_group(position), note);

  const std::string& name = object.at("file").get_ref<const std::string&>();
  note(name);
  // The name brings its own slash: "/ui/a.png" becomes "images/ui/a.png".
  const std::string file = "images" + name;
  Image& image = parent.add_image(
      file, {object.at("width").get<float>(), object.at("height").get<float>()}, position);
  image.x_scale = object.value("xScale", 1.0f);
  image.y_scale = object.value("yScale", 1.0f);
  image.rotation = object.value("rotation", 0.0f);
  image.alpha = object.value("alpha", 1.0f);
}

}  // namespace

void layout_objects(const Json& record, Group& parent, const SceneNote& note) {
  const Json& objects = member(record, "objects");
  // An empty list has nothing to pick from and falls through to the loop, which then builds
  // nothing.
  if (member(record, "choose") == true && !objects.empty()) {
    return build_object(parent.engine().random().pick(objects), parent, note);
  }
  for (const Json& object : objects) build_object(object, parent, note);
}

void build_layout(DisplayObject& object, const std::string& file, const SceneNote& note) {
  const Json layers = load_table(object.engine().resources(), file);
  if (!layers.is_array()) return object.engine().report_missing(file);
  for (const Json& record : layers)
    layout_objects(record, object.add_layer(record.at("name").get<std::string>()), note);
}

}  // namespace nidrello
