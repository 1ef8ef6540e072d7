#include <iostream>

#include "playtest/command_line.hpp"
#include "playtest/protocol.hpp"

int main(int argc, char** argv) try {
  using namespace nidrello;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  Harness game{playtest::parse_options(arguments)};
  for (std::string line; std::getline(std::cin, line);) {
    std::cout << playtest::respond(game, line) << std::endl;
    game.device().log_lines.clear();  // They have been echoed, and a run may last for days.
  }
  return 0;
} catch (const std::exception& error) {
  std::cerr << "playtest: " << error.what() << '\n';
  return 2;
}
