/*
 * Accepts the listed operations of three analytics plugins and drops each call without reading it.
 * `offers` checks the table through `lists`, so a name absent from the table is refused, and
 * `call` returns null whatever it is given.
 */
#include "platform/plugins/analytics_services.hpp"

#include "engine/io/json.hpp"
#include "platform/plugins/operations.hpp"

namespace nidrello {
namespace {

constexpr Operation operations[] = {
    {"google_analytics", "start"},
    {"google_analytics", "event"},
    {"google_analytics", "screen"},
    {"firebase_analytics", "start"},
    {"firebase_analytics", "set_debug_mode"},
    {"firebase_analytics", "error_report"},
    {"firebase_analytics", "event"},
    {"firebase_analytics", "screen"},
    {"gameanalytics", "set_options"},
    {"gameanalytics", "start"},
    {"gameanalytics", "new_event"},
};

}  // namespace

bool AnalyticsServices::offers(std::string_view plugin, std::string_view operation) const {
  return lists(operations, plugin, operation);
}

Json AnalyticsServices::call(std::string_view, std::string_view, const Json&) {
  return nullptr;
}

}  // namespace nidrello
