/*
 * Logs a JSON tree by recursion, indenting each level four spaces more. A nested list or object
 * opens with a brace on its key's line and closes with one at that same margin; a plain value at
 * the top is logged alone, without a key.
 */
#include "core/debug/print_r.hpp"

#include <fmt/core.h>

#include "core/game.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

void dump(const DebugLog& log, const Json& value, const std::string& margin) {
  if (!value.is_structured()) return log.plain(margin + text_form(value));

  int position = 0;
  for (const auto& entry : value.items()) {
    // Object entries keep their keys, while list entries get their place: [7, 8] gives "[1] => 7"
    // and "[2] => 8".
    const std::string key = value.is_array() ? std::to_string(++position) : entry.key();
    const bool nested = entry.value().is_structured();
    log.plain(fmt::format("{}[{}] => {}", margin, key, nested ? "{" : text_form(entry.value())));
    if (!nested) continue;
    dump(log, entry.value(), margin + "    ");
    log.plain(margin + "}");
  }
}

}  // namespace

void print_r(const DebugLog& log, const Json& value, std::string_view prefix) {
  dump(log, value, prefix.empty() ? "" : fmt::format("{}    ", prefix));
}

void print_r(const Game& game, const Json& value, std::string_view prefix) {
  print_r(game.log, value, prefix);
}

}  // namespace nidrello
