#pragma once

#include "engine/display/image.hpp"

namespace nidrello {

class Game;

/// Shows a developer where a banner ad would lie, in a build whose settings ask for it.
class PlaceholderBanner {
 public:
  explicit PlaceholderBanner(Game& game) : game_(game) {}

  /// `plain` gives a black bar in place of the picture.
  void simulate_ads(Node::TouchHandler touch_listener = {}, bool plain = false);
  void remove_simulate_ads() { ad_.destroy(); }

 private:
  Game& game_;
  Handle<Filled> ad_;
};

}  // namespace nidrello
