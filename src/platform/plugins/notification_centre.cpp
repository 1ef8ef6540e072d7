/*
 * Keeps reminders in a list and never shows them. Two plugins share that list, so `cancel_all`
 * from either empties it for both. `call` brings their differing arguments into one `schedule`,
 * and `pending` filters by the device's clock.
 */
#include "platform/plugins/notification_centre.hpp"

#include "engine/io/json.hpp"
#include "platform/plugins/operations.hpp"

namespace nidrello {
namespace {

constexpr Operation operations[] = {
    {"plugin.tovaki.notifications_v2", "SetDebugMode"},
    {"plugin.tovaki.notifications_v2", "SetExactMode"},
    {"plugin.tovaki.notifications_v2", "schedule_notification"},
    {"plugin.tovaki.notifications_v2", "cancel_all"},
    {"local_notifications", "schedule"},
    {"local_notifications", "cancel_all"},
};

}  // namespace

std::vector<NotificationCentre::Reminder> NotificationCentre::pending() const {
  std::vector<Reminder> pending = scheduled_;
  // Works on the copy, so `scheduled_` is not trimmed. A reminder due at this very moment no
  // longer counts: with a delay of 60 it is pending at second 59 and gone at 60.
  std::erase_if(pending, [&](const Reminder& one) { return one.due <= device_.wall_time(); });
  return pending;
}

bool NotificationCentre::offers(std::string_view plugin, std::string_view operation) const {
  return lists(operations, plugin, operation);
}

Json NotificationCentre::call(std::string_view, std::string_view operation, const Json& args) {
  if (operation == "schedule_notification") {
    schedule(member(args.at(0), "text"), member(args.at(0), "delay"));
  } else if (operation == "schedule") {
    // Here the delay is the first argument by itself and the text is in the record after it; the
    // other plugin puts both in one record.
    schedule(member(args.at(1), "alert"), args.at(0));
  } else if (operation == "cancel_all") {
    scheduled_.clear();
  }
  return nullptr;
}

void NotificationCentre::schedule(const Json& text, const Json& delay) {
  if (forbidden) return;
  scheduled_.push_back(
      {text.get<std::string>(), device_.wall_time() + std::chrono::seconds{delay.get<long>()}});
}

}  // namespace nidrello
