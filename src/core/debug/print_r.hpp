#pragma once

#include <string_view>

#include "engine/io/json_fwd.hpp"

namespace nidrello {

class DebugLog;
class Game;

/// In a debug build, dumps the value to the log, an entry a line. Lists count from 1.
void print_r(const DebugLog& log, const Json& value, std::string_view prefix = {});
void print_r(const Game& game, const Json& value, std::string_view prefix = {});

}  // namespace nidrello
