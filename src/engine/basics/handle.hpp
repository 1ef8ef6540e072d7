#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>

namespace nidrello {

using Callback = std::function<void()>;

/// Shared by an `Owner` and all that refers to it, so that they can tell when it is gone.
struct Life {
  bool alive = true;
};

/// A reference to a node, or any other `Owner`, that reads as empty once that is destroyed.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(T& target) : target_(&target), life_(target.life()) {}

  template <std::derived_from<T> U>
  Handle(const Handle<U>& other) : target_(other.get()), life_(other.life_) {}

  T* get() const { return life_ && life_->alive ? target_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  bool is(const T& target) const { return get() == &target; }

  /// Using an empty handle is an unhandled error, never a stray access.
  T& operator*() const {
    if (!*this) throw std::logic_error("an object was used after it was destroyed");
    return *target_;
  }
  T* operator->() const { return &**this; }

  void reset() { *this = {}; }

  /// Destroys the node if it is still there.
  void destroy() const {
    if (T* target = get()) target->destroy();
  }

 private:
  template <class U>
  friend class Handle;

  T* target_ = nullptr;
  std::shared_ptr<const Life> life_;
};

/// Something that will call back: a timer, a tween, a listener, a request. It ends with its owner.
struct Registration {
  std::shared_ptr<const Life> owner;
  bool ended = false;
  bool paused = false;

  bool active() const { return !ended && owner->alive; }
};

/// For ending a registration early. Dropping the ticket changes nothing.
class Ticket {
 public:
  Ticket() = default;
  explicit Ticket(const std::shared_ptr<Registration>& registration)
      : registration_(registration) {}

  bool active() const {
    const auto registration = registration_.lock();
    return registration && registration->active();
  }

  void cancel() const {
    if (const auto registration = registration_.lock()) registration->ended = true;
  }

  /// Holds a timer, tween or listener where it is.
  void set_paused(bool paused) const {
    if (const auto registration = registration_.lock()) registration->paused = paused;
  }

 private:
  std::weak_ptr<Registration> registration_;
};

}  // namespace nidrello
