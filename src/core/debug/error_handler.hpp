#pragma once

#include "engine/basics/owner.hpp"

namespace nidrello {

class Game;

/// Reports unhandled errors to analytics and lets the game carry on. A debug build also writes them
/// on the console, and leaves all but the first ten to the engine. With `debug_osd`, missing sounds
/// are named on the screen.
class ErrorHandler : public Owner {
 public:
  explicit ErrorHandler(Game& game);

  /// Starts the console the first time, and listens; or with `remove` stops listening.
  void handle_errors(bool remove = false);

 private:
  bool handle(const UnhandledError& error);

  Game& game_;
  Ticket listener_;
  bool console_started_ = false;
  int counter_ = 9;
};

}  // namespace nidrello
