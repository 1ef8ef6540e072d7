/*
 * Chooses a notification plugin for the build and keeps a set of reminders scheduled with it.
 * `init` makes the first registration and starts listening for system events; coming back after a
 * long absence leads through `on_resume` to another. `register_notifications` is where the
 * throttle, the cancelling of the old set and the random choice of texts come together. Debug
 * builds use much shorter times throughout.
 */
#include "services/reminders.hpp"

#include <numeric>

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

constexpr std::string_view tag = "LIB_NOTIFICATION";

constexpr std::string_view makers_plugin = "plugin.tovaki.notifications_v2";
constexpr std::string_view engines_plugin = "local_notifications";

constexpr int slot_days[] = {1, 2, 3, 7, 14, 21, 28, 35, 42, 49, 56, 63, 70};

// An empty name means no reminders. The "itunes" target always gets the engine's plugin once
// notifications are on and the device is real; a premium build for another target gets the
// maker's, and so does an enterprise build for the two Android stores.
std::string_view choose_plugin(const Settings& settings, DeviceKind device) {
  if (!settings.push_notifications || device == DeviceKind::simulator) return {};
  const Target target = settings.target_platform;
  if (target == Target::itunes) return engines_plugin;
  const bool android_store = target == Target::play || target == Target::amazon;
  if (settings.premium_version || (android_store && settings.enterprise_build)) {
    return makers_plugin;
  }
  return {};
}

Reminders::Slots make_slots(bool debug) {
  Reminders::Slots slots;
  for (int i = 0; i < std::ssize(slots); ++i) {
    // In debug the slots come 20 s apart, from 20 s up to 260 s, so that a whole set can be
    // watched.
    slots[i] = debug ? 20s * (i + 1) : std::chrono::days{slot_days[i]};
  }
  return slots;
}

}  // namespace

Reminders::Reminders(Game& game)
    : Owner(game.engine),
      game_(game),
      plugin_(choose_plugin(game.settings, engine().device().info().kind)),
      time_def_(make_slots(game.settings.debug)),
      throttle_(game.settings.debug ? 2500ms : 1h),
      away_time_(game.settings.debug ? 1min : 30min) {
  if (plugin_ != makers_plugin) return;
  engine().plugins().call(plugin_, "SetDebugMode", Json::array({game.settings.debug}));
  engine().plugins().call(plugin_, "SetExactMode", Json::array({false}));
}

void Reminders::init() {
  game_.log(tag, "init");
  if (initialized_ || game_.session.notifications != true) return;
  // Set before registering, because `register_notifications` calls `init` while this is false, and
  // the two would call each other without end.
  initialized_ = true;
  clear_badge();
  register_notifications();
  listen<SystemEvent>([this](SystemEvent event) { on_system_event(event); });
}

bool Reminders::register_notifications(bool force) {
  if (game_.session.notifications != true) return false;
  if (!initialized_) init();

  const WallTime now = engine().wall_time();
  if (!force && registered_at_ && now - *registered_at_ < throttle_) {
    game_.log(tag, "register_notifications: too soon after the last time");
    return false;
  }
  registered_at_ = now;
  // The old set goes first, or its reminders would come in addition to the new ones.
  cancel_notifications();

  std::vector<std::size_t> pool(game_.settings.notifications.size());
  std::iota(pool.begin(), pool.end(), 0);
  engine().random().shuffle(pool);
  // The shorter list sets the count. Five texts fill the slots at 1, 2, 3, 7 and 14 days; with
  // more than 13, the shuffle decides which are left out.
  for (std::size_t slot = 0; slot < std::min(pool.size(), time_def_.size()); ++slot) {
    schedule(pool[slot], time_def_[slot]);
  }
  return true;
}

void Reminders::cancel_notifications() {
  game_.log(tag, "cancel_notifications");
  engine().plugins().call(plugin_, "cancel_all");
}

void Reminders::schedule(std::size_t index, std::chrono::seconds delay) {
  const auto& entry = game_.settings.notifications[index];
  // An entry that the language has no text for keeps its English one.
  const bool translated = game_.texts && index < game_.texts->notifications.size();
  const std::string_view text =
      translated ? game_.texts->notifications[index] : std::string_view{entry.alert};
  game_.log(tag, fmt::format("schedule in {} s: {}", delay.count(), text));

  // The two plugins take different arguments: one object, or the delay followed by the options.
  // Without a plugin nothing is scheduled.
  if (plugin_ == makers_plugin) {
    const Json reminder = {{"text", text}, {"delay", delay.count()}};
    engine().plugins().call(plugin_, "schedule_notification", Json::array({reminder}));
  } else if (plugin_ == engines_plugin) {
    const Json options = {{"alert", text},
                          {"badge", entry.badge},
                          {"custom", {{"msg", entry.custom_msg}}},
                          {"category", entry.category}};
    engine().plugins().call(plugin_, "schedule", Json::array({delay.count(), options}));
  }
}

void Reminders::on_system_event(SystemEvent event) {
  if (event == SystemEvent::start) return;
  if (event == SystemEvent::suspend) suspended_at_ = engine().wall_time();
  if (event == SystemEvent::resume) on_resume();
  if (set_smart_notifications) {
    set_smart_notifications(event == SystemEvent::resume ? "clear" : "all");
  }
}

void Reminders::on_resume() {
  if (!game_.settings.push_notifications) return;
  clear_badge();
  // The absolute difference lets a clock that was set far back count as a long absence too. The
  // throttle still applies: after 40 minutes away, a set registered 50 minutes ago stays as it is.
  if (suspended_at_ && std::chrono::abs(engine().wall_time() - *suspended_at_) > away_time_) {
    register_notifications();
  }
}

void Reminders::clear_badge() {
  if (game_.settings.target_platform != Target::itunes) return;
  engine().device().set_property("applicationIconBadgeNumber", "0");
}

}  // namespace nidrello
