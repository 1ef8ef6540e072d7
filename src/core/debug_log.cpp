/*
 * Turns a tag and a message into one line and hands it to the engine's log. The settings are held
 * by reference and read at each call, so they must outlive this object, and a change takes effect
 * at once.
 */
#include "core/debug_log.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "engine/engine.hpp"

namespace nidrello {

DebugLog::DebugLog(Engine& engine, const Settings& settings) : Owner(engine), settings_(settings) {
  listen<DebugLine>([this](const DebugLine& line) { plain(line.text); });
}

void DebugLog::operator()(std::string_view tag, std::string_view message) const {
  if (!settings_.debug) return;
  const auto time = engine().wall_time().time_since_epoch().count();
  if (tag.ends_with('(')) return plain(fmt::format("{}{}): {}", tag, time, message));
  // Only the letters a to z count as lower case, so "AD_2" is a library's tag too, and so is an
  // empty one.
  const bool is_library =
      !tag.ends_with(':') && std::ranges::none_of(tag, [](char c) { return c >= 'a' && c <= 'z'; });
  plain(fmt::format("{}{} ({}): {}", tag, is_library || tag.ends_with(':') ? "" : ":", time,
                    message));
}

void DebugLog::plain(std::string_view line) const {
  if (settings_.debug) engine().log(line);
}

}  // namespace nidrello
