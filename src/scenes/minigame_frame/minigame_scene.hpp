#pragma once

#include "scenes/minigame_frame/minigame.hpp"

namespace nidrello {

/// The scene around an activity or a close-up. It stays for the whole run, builds its content
/// whenever it shows without any, and destroys that when it is left for good.
class MinigameFrame : public Scene {
 public:
  explicit MinigameFrame(Game& game);

  void on_show(ScenePhase phase, const SceneParams& params) override;
  void on_hide(ScenePhase phase) override;
  bool on_back_button_pressed() override;

 protected:
  virtual Minigame& build(Game& game) = 0;

  Handle<Minigame> object_;

 private:
  void on_destroy() override;
  void tick_hints(Duration now);

  Game& game_;
  std::optional<Duration>
      hint_clock_;  // It outlasts a visit, so a later one may begin with a hint.
};

template <std::derived_from<Minigame> Content>
class MinigameScene : public MinigameFrame {
 public:
  using MinigameFrame::MinigameFrame;

  Content* content() const { return static_cast<Content*>(object_.get()); }

 private:
  Minigame& build(Game& game) override { return add<Content>(game); }
};

}  // namespace nidrello
