#pragma once

#include <string>
#include <vector>

namespace nidrello {

/// For each owner of JSON from outside, the costliest answer within its limits: its count on the
/// network's thread and its parse on the game's, in units, and the most memory that the parse held.
std::vector<std::string> answer_rows(double unit);

}  // namespace nidrello
