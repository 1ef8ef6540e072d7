/*
 * A scene's view is drawn under its fade and not at all once that reaches zero; a node finds its
 * scene by climbing its parents, itself first.
 */
#include "engine/scenes/scene.hpp"

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {

bool Scene::is_current() const {
  return engine().scenes().current() == this && !engine().scenes().change_waiting();
}

void Scene::draw(Canvas& canvas) {
  if (fade_ <= 0) return;
  canvas.state.draw.layer_alpha = fade_;
  Group::draw(canvas);
}

Scene* scene_of(Node& node) {
  for (Node* above = &node; above; above = above->parent()) {
    if (auto* scene = dynamic_cast<Scene*>(above)) return scene;
  }
  return nullptr;
}

}  // namespace nidrello
