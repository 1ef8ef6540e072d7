/*
 * Runs scene changes one at a time from a queue. A request only joins the queue; the per-frame
 * update starts the next one when no fade is running, and the fade's end clears the flag that lets
 * another begin. Scenes are held through handles that are tested before use, since a handler or a
 * caller may destroy a scene halfway through a change.
 */
#include "engine/scenes/scene_manager.hpp"

#include <utility>

#include "engine/engine.hpp"

namespace nidrello {

void SceneManager::add(std::string_view name, Factory factory) {
  entries_[std::string{name}].factory = std::move(factory);
}

bool SceneManager::go_to(std::string_view name, Duration cross_fade, SceneParams params) {
  if (!has(name)) return false;
  waiting_.push_back({std::string{name}, cross_fade, std::move(params)});
  return true;
}

// The entry keeps its factory, so the name stays known to `has` and `go_to`.
void SceneManager::remove(std::string_view name) {
  if (const auto found = entries_.find(name); found != entries_.end())
    found->second.scene.destroy();
}

void SceneManager::update() {
  if (fading_ || waiting_.empty()) return;
  // Taken off the queue before it begins: a change still waiting would make `is_current` false for
  // the new scene in its own create and show.
  const Change change = std::move(waiting_.front());
  waiting_.pop_front();
  begin(change);
}

void SceneManager::begin(const Change& change) {
  Engine& engine = layer_.engine();
  fading_ = true;
  // A copy, because `current_` is emptied below while the old scene still has its second hide to
  // come.
  Handle<Scene> old_scene = current_;
  hide(old_scene, ScenePhase::will);
  // A scene cannot fade into itself, so it hides wholly first.
  if (change.name == current_name_) hide(std::exchange(old_scene, {}), ScenePhase::did);
  engine.input().abandon_touch();

  previous_name_ = std::exchange(current_name_, change.name);
  current_.reset();
  engine.events().guarded("scene's create", [&] { enter(change); });
  show(ScenePhase::will, change.params);

  if (change.cross_fade <= 0ms) return finish(old_scene, change.params);
  if (current_) current_->fade_ = 0;
  layer_.sequence()
      .animate(change.cross_fade,
               [this](float progress) {
                 if (current_) current_->fade_ = progress;
               })
      .then([this, old_scene, params = change.params] { finish(old_scene, params); });
}

void SceneManager::enter(const Change& change) {
  // `go_to` queues known names only and no entry is erased, so `at` finds it.
  Entry& entry = entries_.at(change.name);
  const bool is_new = !entry.scene;
  if (is_new) {
    entry.scene = layer_.adopt(entry.factory());
    entry.scene->name_ = change.name;
  }
  current_ = entry.scene;
  current_->visible = true;
  current_->to_front();
  // Last, so that the handler already finds its scene named, current, visible and in front.
  if (is_new) current_->on_create(change.params);
}

void SceneManager::finish(const Handle<Scene>& old_scene, const SceneParams& params) {
  fading_ = false;
  hide(old_scene, ScenePhase::did);
  show(ScenePhase::did, params);
}

void SceneManager::hide(const Handle<Scene>& handle, ScenePhase phase) {
  Scene* scene = handle.get();
  if (!scene) return;
  if (phase == ScenePhase::did) scene->visible = false;
  layer_.engine().events().guarded("scene's hide", [&] { scene->on_hide(phase); });
  layer_.engine().dispatch(SceneHidden{scene->name(), phase});
}

void SceneManager::show(ScenePhase phase, const SceneParams& params) {
  if (!current_) return;
  layer_.engine().events().guarded("scene's show", [&] { current_->on_show(phase, params); });
}

}  // namespace nidrello
