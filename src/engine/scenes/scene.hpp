#pragma once

#include <any>
#include <string>

#include "engine/display/group.hpp"

namespace nidrello {

/// What one scene hands to the next: a value of any type, or nothing.
class SceneParams {
 public:
  SceneParams() = default;

  template <class T>
  requires(!std::same_as<T, SceneParams>) SceneParams(T value) : value_(std::move(value)) {}

  bool empty() const { return !value_.has_value(); }

  /// None when the parameters are of another type.
  template <class T>
  const T* get() const {
    return std::any_cast<T>(&value_);
  }

 private:
  std::any value_;
};

/// Before and after the cross-fade.
enum class ScenePhase { will, did };

/// A screen, and the group that is its view. It is made at its first visit, and stays, hidden but
/// running, until it is removed: `destroy` does that, also from its own handlers.
///
/// A change runs: hide (will) of the old scene, create of the new one if it is not there yet, show
/// (will), the cross-fade, hide (did), show (did).
class Scene : public Group {
 public:
  using Group::Group;

  /// Set before `on_create`.
  const std::string& name() const { return name_; }

  /// Shown, and no other scene has been asked for.
  bool is_current() const;

  virtual void on_create(const SceneParams& /*params*/) {}
  virtual void on_show(ScenePhase /*phase*/, const SceneParams& /*params*/) {}
  virtual void on_hide(ScenePhase /*phase*/) {}

  /// False when the scene has no use for the back key.
  virtual bool on_back_button_pressed() { return false; }

 protected:
  void draw(Canvas& canvas) override;

 private:
  friend class SceneManager;

  std::string name_;
  float fade_ = 1;
};

/// The scene that the node lies in, if any.
Scene* scene_of(Node& node);

}  // namespace nidrello
