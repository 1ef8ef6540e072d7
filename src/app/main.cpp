/*
 * Runs the game on the desktop platform; a standard exception that gets this far ends it with exit
 * status 1.
 */
#include <iostream>

#include "app/app.hpp"
#include "platform/desktop/desktop_platform.hpp"

int main() try {
  using namespace nidrello;
  DesktopPlatform desktop;
  App app{desktop.ports(), {.target = Target::NIDRELLO_TARGET, .debug = NIDRELLO_DEBUG}};
  desktop.run(app.engine());
  return 0;
} catch (const std::exception& error) {
  std::cerr << "nidrello: " << error.what() << '\n';
  return 1;
}
