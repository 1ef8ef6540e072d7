#pragma once

#include "core/widgets/buttons.hpp"

namespace nidrello {

/// The content of an activity or a close-up for one visit: its layers and its close button. Its
/// constructor builds everything; a `MinigameScene` decides when that is, and when it goes.
class Minigame : public DisplayObject {
 public:
  using Layers = std::initializer_list<const char*>;

  /// The scene is about to show, after the build or on the way back from a close-up.
  virtual void on_show(const SceneParams& /*result*/) {}
  virtual void on_shown() {}  ///< The cross-fade is over.
  virtual void on_hide() {}

  /// Every five seconds, also while a close-up covers the scene.
  virtual void on_hint_time() {}

  /// Presses the close button, unless that is hidden or marked.
  virtual void on_back_button_pressed();

  /// False keeps it alive, unseen, while the scene is hidden.
  bool leave_for_good = false;

  Group& layer(const char* name) const;
  Group& back() const { return layer("back"); }
  Group& middle() const { return layer("middle"); }
  Group& front() const { return layer("front"); }
  Group& ui() const { return layer("ui"); }
  CloseButton& close_button() const { return *close_; }

  /// To the debug log, under the scene's title.
  void note(std::string_view message) const { game().log(title_, message); }

 protected:
  Minigame(Game& game, std::string_view title, Layers layers);

  void add_close_button(float at_y, Callback pressed);
  void press_close_button();  ///< Unless it is hidden or marked.

 private:
  std::string_view title_;
  Handle<CloseButton> close_;
};

/// A nearer look that an activity opens, and that goes back to it with a result once it is done.
/// The activity runs on unseen, so its baby is silenced meanwhile.
class CloseUp : public Minigame {
 public:
  void on_show(const SceneParams& result) override;
  void on_hide() override;

 protected:
  CloseUp(Game& game, const char* title, std::string_view parent_scene,
          Layers layers = {"back", "middle", "front", "ui"});

  /// Brings the tick, once. From now on it and the close button both go back with what `result`
  /// gives at that moment.
  void finish(std::function<SceneParams()> result, bool chime_first = false);
  bool finished() const { return result_ != nullptr; }

 private:
  void release_resources() override;
  void go_back();

  std::string_view parent_scene_;
  std::function<SceneParams()> result_;
  bool prev_banners_ = false;
};

}  // namespace nidrello
