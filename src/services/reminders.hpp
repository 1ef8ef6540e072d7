#pragma once

#include <array>
#include <optional>

#include "core/settings.hpp"
#include "engine/basics/owner.hpp"

namespace nidrello {

class Game;

/// Local notifications that invite the child back: the settings' texts, in the player's language
/// and a random order, at fixed numbers of days after the last registration.
class Reminders : public Owner {
 public:
  using Slots = std::array<std::chrono::seconds, 13>;

  explicit Reminders(Game& game);

  /// If the session wants reminders: registers them, and again after each long time away.
  void init();
  bool initialized() const { return initialized_; }

  /// Replaces all that is pending by a fresh set. Without `force`, at most once an hour. False when
  /// it did not.
  bool register_notifications(bool force = false);
  void cancel_notifications();

  /// How long after a registration each reminder is due.
  const Slots& time_def() const { return time_def_; }

  /// A hook, told "all" when the app leaves and "clear" when it is back.
  std::function<void(std::string_view mode)> set_smart_notifications;

 private:
  void schedule(std::size_t index, std::chrono::seconds delay);
  void on_system_event(SystemEvent event);
  void on_resume();
  void clear_badge();

  Game& game_;
  std::string_view plugin_;  // Empty when the build has none.
  Slots time_def_;
  Duration throttle_;
  Duration away_time_;
  bool initialized_ = false;
  std::optional<WallTime> registered_at_;
  std::optional<WallTime> suspended_at_;
};

}  // namespace nidrello
