#pragma once

#include <string_view>
#include <type_traits>

#include "engine/basics/events.hpp"
#include "engine/basics/handle.hpp"
#include "engine/motion/sequence.hpp"

namespace nidrello {

class Engine;

/// Owns timers, tweens, listeners and requests, which all end with it. Every node is one, and so
/// is every service.
///
/// Timers and sequences may be given a name to cancel them by. A name that is in use does not
/// cancel the earlier holder: both run, and a cancel ends both.
class Owner {
 public:
  explicit Owner(Engine& engine);
  virtual ~Owner();
  Owner(const Owner&) = delete;
  Owner& operator=(const Owner&) = delete;

  Engine& engine() const { return engine_; }
  bool alive() const { return life_->alive; }
  std::shared_ptr<const Life> life() const { return life_; }

  /// One-shot timers. One of 0 ms fires on the next frame.
  Ticket after(Duration delay, Callback callback) { return after({}, delay, std::move(callback)); }
  Ticket after(std::string_view name, Duration delay, Callback callback);

  /// Repeating timers; they fire at most once a frame.
  Ticket every(Duration period, Callback callback) {
    return every({}, period, std::move(callback));
  }
  Ticket every(std::string_view name, Duration period, Callback callback);

  /// Starts a sequence, to which steps are then chained.
  Sequence sequence(std::string_view name = {});

  /// A sequence without a name that begins with this tween.
  Sequence tween(Node& target, Duration duration, const TweenTo& to) {
    return sequence().tween(target, duration, to);
  }

  /// Ends this owner's timers and sequences of that name.
  void cancel(std::string_view name);

  /// False again by the time that the last step's callback runs.
  bool running(std::string_view name) const;

  /// Holds or releases all of this owner's timers and sequences.
  void set_tasks_paused(bool paused);

  /// Calls `listener(const Event&)` for each dispatched `Event`. It may return whether it handled
  /// it.
  template <class Event, class Listener>
  Ticket listen(Listener listener) {
    return add_listener(typeid(Event), [listener = std::move(listener)](const void* raw) mutable {
      const auto& event = *static_cast<const Event*>(raw);
      if constexpr (std::is_void_v<decltype(listener(event))>) {
        listener(event);
        return false;
      } else {
        return listener(event);
      }
    });
  }

  /// Wraps a callback that someone else will keep: it does nothing once this owner is gone.
  template <class Function>
  auto guard(Function function) const {
    return [life = life(), function = std::move(function)](auto&&... args) mutable {
      if (life->alive) function(std::forward<decltype(args)>(args)...);
    };
  }

 protected:
  void end_life() { life_->alive = false; }

 private:
  Ticket add_listener(std::type_index type, Events::Listener listener);

  Engine& engine_;
  std::shared_ptr<Life> life_ = std::make_shared<Life>();
};

}  // namespace nidrello
