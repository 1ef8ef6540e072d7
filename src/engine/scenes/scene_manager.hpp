#pragma once

#include <deque>
#include <map>

#include "engine/scenes/scene.hpp"

namespace nidrello {

/// Event: a scene is about to hide, or has.
struct SceneHidden {
  std::string name;
  ScenePhase phase;
};

/// Changes scenes through a queue: a change begins at the end of the frame in which it was asked
/// for, or once the one before it is over. No touch gets through during a cross-fade.
class SceneManager {
 public:
  using Factory = std::function<std::unique_ptr<Scene>()>;

  explicit SceneManager(Group& layer) : layer_(layer) {}

  void add(std::string_view name, Factory factory);
  bool has(std::string_view name) const { return entries_.contains(name); }

  /// False, and nothing happens, when there is no such scene.
  bool go_to(std::string_view name, Duration cross_fade = 0ms, SceneParams params = {});

  /// Destroys the scene if it has been made; the next visit makes it anew.
  void remove(std::string_view name);

  /// The new scene is the current one from its create on. The names are empty while there is none.
  Scene* current() const { return current_.get(); }
  const std::string& current_name() const { return current_name_; }
  const std::string& previous_name() const { return previous_name_; }

  bool changing() const { return fading_; }
  bool change_waiting() const { return !waiting_.empty(); }

  /// For the engine.
  void update();

 private:
  struct Entry {
    Factory factory;
    Handle<Scene> scene;
  };

  struct Change {
    std::string name;
    Duration cross_fade;
    SceneParams params;
  };

  void begin(const Change& change);
  void enter(const Change& change);
  void finish(const Handle<Scene>& old_scene, const SceneParams& params);
  void hide(const Handle<Scene>& scene, ScenePhase phase);
  void show(ScenePhase phase, const SceneParams& params);

  Group& layer_;
  std::map<std::string, Entry, std::less<>> entries_;
  std::deque<Change> waiting_;
  Handle<Scene> current_;
  std::string current_name_;
  std::string previous_name_;
  bool fading_ = false;
};

}  // namespace nidrello
