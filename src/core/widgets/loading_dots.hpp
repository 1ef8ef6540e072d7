/*
 * Does all its work in the constructor, which logs a line, adds a sprite cut from a sheet and
 * starts it, so the owner has nothing more to call.
 */
#pragma once

#include "core/display_object.hpp"

namespace nidrello {

/// Turns until it is destroyed.
class LoadingDots : public DisplayObject {
 public:
  explicit LoadingDots(Game& game) : DisplayObject(game) {
    game.log("LIB_LOADING", "new_loading_dots");
    auto& sprite = add<Sprite>(
        engine(), Sheet::grid("cross_v3/loading.png", {100, 100}, 18, 2, {2, 2}, {104, 104}));
    sprite.set_animation({.time = 720ms});
    sprite.play();
  }
};

}  // namespace nidrello
