#pragma once

#include "engine/display/text.hpp"

namespace nidrello {

/// The two ways to say that the game is busy.
class LoadingNotice {
 public:
  explicit LoadingNotice(Engine& engine) : engine_(engine) {}

  /// The text "Loading...". The back key does nothing while it is up.
  void show_loading(bool on);
  bool shown() const { return static_cast<bool>(loading_img_); }

  /// The device's activity indicator.
  void loading_screen(bool on);

 private:
  Engine& engine_;
  Handle<Text> loading_img_;
};

}  // namespace nidrello
