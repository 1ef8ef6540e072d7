#pragma once

#include <string_view>

#include "playtest/driver.hpp"

namespace nidrello {

/// A small child who hits everything at once: taps, drags, scribbles, several fingers, touches that
/// the system cancels, and, when roaming, the back key, trips to the background and to any scene.
/// The same seed on the same game plays the same touches.
class RandomPlayer {
 public:
  RandomPlayer(Driver& game, std::uint64_t seed) : game_(game), random_(seed) {}

  /// Touches alone, which leave the scene only where a button leads away.
  void maul(Duration time) { play(time, false); }

  /// Anything, in any scene.
  void roam(Duration time) { play(time, true); }

  /// Presses the back key, and turns down the exit, until the menu shows and has settled. False
  /// when it never does.
  bool back_to_menu(int presses = 10);

  /// Every scene that the game may have; those it lacks are skipped.
  static const std::span<const std::string_view> scenes;

 private:
  void play(Duration time, bool roaming);
  Vec2 somewhere();
  void lift_all();

  Driver& game_;
  Random random_;
  std::vector<FingerId> down_;
};

}  // namespace nidrello
