#pragma once

#include "core/display_object.hpp"

namespace nidrello::ads {

/// A black cover over the game while a network's own view opens. It never stays long.
class AdLoadingScreen : public DisplayObject {
 public:
  explicit AdLoadingScreen(Game& game);

 private:
  bool can_close_ = false;
};

}  // namespace nidrello::ads
