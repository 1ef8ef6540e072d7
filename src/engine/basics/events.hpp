#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/basics/handle.hpp"
#include "engine/basics/time.hpp"

namespace nidrello {

/// Event: once a frame, after the timers and tweens.
struct FrameEvent {
  Duration time;
  Duration delta;
};

/// Event: the app comes, goes to the background, returns or ends.
enum class SystemEvent { start, suspend, resume, exit };

/// Event: an exception left a callback. Unless a listener returns true, an alert reports it.
struct UnhandledError {
  std::string message;
  std::string stack_trace;  ///< Names the kind of callback; C++ keeps no more.
};

/// Event: an address was handed to the browser or the store.
struct UrlOpened {
  std::string url;
};

/// Carries events, which are values of any type, to those who listen for that type, and keeps an
/// exception in one callback from the others.
class Events {
 public:
  using Listener = std::function<bool(const void*)>;

  Ticket add(std::type_index type, std::shared_ptr<const Life> owner, Listener listener);

  /// Calls, oldest first, every listener that was there when the dispatch began and still is.
  /// True when one of them returned true.
  template <class Event>
  bool dispatch(const Event& event) {
    return dispatch(typeid(Event), &event);
  }

  /// Runs `action`; an exception becomes an `UnhandledError` of the callback kind `origin`.
  template <class Action>
  bool guarded(const char* origin, Action&& action) {
    try {
      action();
      return true;
    } catch (...) {
      report_current_exception(origin);
      return false;
    }
  }

  /// Told of every error, after the listeners, and whether one of them handled it.
  std::function<void(const UnhandledError&, bool handled)> on_error;

  std::size_t listener_count() const;

  /// Forgets the listeners that have ended. Not during a dispatch.
  void sweep();

 private:
  struct Entry : Registration {
    Listener listener;
  };

  bool dispatch(std::type_index type, const void* event);
  void report_current_exception(const char* origin);

  std::map<std::type_index, std::vector<std::shared_ptr<Entry>>> listeners_;
  bool reporting_ = false;
};

}  // namespace nidrello
