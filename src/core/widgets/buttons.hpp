#pragma once

#include "core/display_object.hpp"

namespace nidrello {

/// Clicks at touch-down, bounces at the release and only then calls back; two taps within the
/// bounce call back once. `press` does the same from code.
class Button : public DisplayObject {
 public:
  Button(Game& game, const char* picture, float size, Vec2 position, Callback on_press);

  Callback callback;
  bool used = false;      ///< Set by the owner: a release then does nothing.
  bool clickable = true;  ///< Cleared by the owner to keep the back key from pressing it.

  Image& btn() const { return btn_; }

 private:
  void touch(const Touch& touch);

  Image& btn_;
};

class CloseButton : public Button {
 public:
  CloseButton(Game& game, Vec2 position, Callback on_press = {})
      : Button(game, "images/ui/button_close.png", 38, position, std::move(on_press)) {}
};

class HomeButton : public Button {
 public:
  HomeButton(Game& game, Vec2 position, Callback on_press = {})
      : Button(game, "images/ui/button_home.png", 38, position, std::move(on_press)) {}
};

/// Wobbles for attention until it is first touched.
class TickButton : public Button {
 public:
  TickButton(Game& game, Vec2 position, Callback on_press = {});

  void bounce();
};

}  // namespace nidrello
