/*
 * Listens for the engine's unhandled errors and, in debug builds with the on-screen display, for
 * missing sounds. The sound listener is set up on construction, the error listener only by
 * handle_errors(). Each error goes to analytics first and then, in a debug build, to the console.
 */
#include "core/debug/error_handler.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/debug/style.hpp"
#include "core/game.hpp"

namespace nidrello {

ErrorHandler::ErrorHandler(Game& game) : Owner(game.engine), game_(game) {
  if (!game.settings.debug || !game.settings.debug_osd) return;
  listen<MissingSound>([this](const MissingSound& sound) {
    game_.osd.show({.text = fmt::format("MISSING SOUND: {}", sound.name),
                    .size = 8,
                    .color = debug_style::red,
                    .position = {200, 180},
                    .fadeout_delay = 6s});
  });
}

void ErrorHandler::handle_errors(bool remove) {
  // The exchange starts the console on the first call only, also when that call is to remove the
  // listener. Starting it again would clear the lines already shown.
  if (!std::exchange(console_started_, true)) game_.console.start({.font_size = 6});
  // Cancelling first keeps a repeated call from leaving two listeners, which would report each
  // error twice.
  listener_.cancel();
  if (remove) return;
  listener_ = listen<UnhandledError>([this](const UnhandledError& error) { return handle(error); });
}

bool ErrorHandler::handle(const UnhandledError& error) {
  // The category "errors" makes Analytics send this to Firebase as an error report and not as an
  // event.
  game_.analytics.log_event("errors", "errorMessage: " + error.message,
                            "stackTrace: " + error.stack_trace);
  if (!game_.settings.debug) return true;

  for (const std::string& line : {fmt::format("-- RUNTIME ERROR ( {} ) {:-<43}", counter_, ""),
                                  error.message, error.stack_trace, std::string(63, '-')}) {
    game_.console.print(line, debug_style::red);
  }
  // The counter runs from 9 down to 0 for the ten errors that return true. It then rests at -1,
  // and later errors are still reported and printed but return false.
  if (counter_ < 0) return false;
  --counter_;
  return true;
}

}  // namespace nidrello
