#pragma once

#include <string>

#include "playtest/harness.hpp"

namespace nidrello::playtest {

/// Carries out one line of input, and gives the one line of JSON that answers it.
std::string respond(Harness& game, const std::string& line);

}  // namespace nidrello::playtest
