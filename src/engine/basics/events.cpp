/*
 * Keeps a list of listeners for each event type and passes events on as untyped pointers, which
 * the type key makes it possible to cast back. An exception in a listener is caught by `guarded`
 * and comes back through `dispatch` as an `UnhandledError`. Ended entries stay in the lists,
 * skipped, until `sweep`.
 */
#include "engine/basics/events.hpp"

#include <algorithm>

namespace nidrello {

Ticket Events::add(std::type_index type, std::shared_ptr<const Life> owner, Listener listener) {
  auto entry = std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(listener)});
  listeners_[type].push_back(entry);
  // The ticket holds the entry weakly; the list is what keeps it alive.
  return Ticket{entry};
}

bool Events::dispatch(std::type_index type, const void* event) {
  const auto found = listeners_.find(type);
  if (found == listeners_.end()) return false;

  bool handled = false;
  const auto& entries = found->second;
  // By index, since a listener may add others.
  for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
    const Entry& entry = *entries[i];
    if (!entry.active() || entry.paused) continue;
    // A listener that throws leaves `handled` as it was, and the next one still runs.
    guarded("event listener", [&] { handled |= entry.listener(event); });
  }
  return handled;
}

void Events::report_current_exception(const char* origin) {
  UnhandledError error{"unknown error", std::string{"in a "} + origin};
  try {
    // Rethrows the exception being handled to learn its type, so this must run inside a catch
    // block, as it does in `guarded`.
    throw;
  } catch (const std::exception& exception) {
    error.message = exception.what();
  } catch (...) {  // NOLINT(bugprone-empty-catch): it keeps the general message.
  }

  // An error of an error listener is recorded but not sent round again.
  bool handled = true;
  // An exception thrown during this dispatch re-enters here with `reporting_` set, skips the
  // dispatch and goes to `on_error` as handled.
  if (!reporting_) {
    reporting_ = true;
    handled = dispatch(error);
    reporting_ = false;
  }
  if (on_error) on_error(error, handled);
}

std::size_t Events::listener_count() const {
  std::size_t count = 0;
  for (const auto& [type, entries] : listeners_) {
    for (const auto& entry : entries) count += entry->active() ? 1 : 0;
  }
  return count;
}

void Events::sweep() {
  for (auto& [type, entries] : listeners_) {
    std::erase_if(entries, [](const auto& entry) { return !entry->active(); });
  }
}

}  // namespace nidrello
