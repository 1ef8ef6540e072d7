/*
 * Reads one skeleton table and writes its parts as separate documents. Each animation is saved in
 * turn while its name and events are gathered, then both lists are saved, and last, if asked for,
 * the skeleton itself with no animations.
 */
#include "core/debug/skeleton_export.hpp"

#include "core/storage.hpp"
#include "engine/engine.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

void export_animations(Engine& engine, const Json& animations, const std::string& prefix) {
  Json names = Json::array();
  Json events = Json::array();
  for (const auto& entry : animations.items()) {
    // With the prefix "anim_", an animation "walk" goes to "anim_walk.json", and the list of names
    // to "_anim_animation_list.json".
    const std::string file = prefix + entry.key() + ".json";
    save_table(engine.documents(), entry.value(), file);
    engine.log("EXPORTING ANIMATION: " + file);
    names.push_back(entry.key());
    for (const Json& event : member(entry.value(), "events")) {
      events.push_back({{"animation", entry.key()}, {"event", member(event, "name")}});
    }
  }
  save_table(engine.documents(), names, "_" + prefix + "animation_list.json");
  save_table(engine.documents(), events, "_" + prefix + "animation_events.json");
}

}  // namespace

void export_skeleton_animations(Engine& engine, const std::string& skeleton_file,
                                const std::string& stripped_file, const std::string& prefix) {
  Json skeleton = load_table(engine.resources(), skeleton_file);
  if (!skeleton.is_object()) return;

  if (const Json& animations = member(skeleton, "animations"); animations.is_object()) {
    export_animations(engine, animations, prefix);
  }
  if (stripped_file.empty()) return;
  // Must follow the export, which reads the animations from this same table. The key stays,
  // holding an empty object.
  skeleton["animations"] = Json::object();
  save_table(engine.documents(), skeleton, stripped_file);
}

}  // namespace nidrello
