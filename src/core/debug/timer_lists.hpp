#pragma once

namespace nidrello {

class Game;

/// In a debug build, logs how many timers are running and, with `detail`, each one's fields.
void print_timers(const Game& game, bool detail = false);

/// Logs every running timer, in any build.
void list_timers(const Game& game);

}  // namespace nidrello
