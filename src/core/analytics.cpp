/*
 * Passes the game's reports on to three analytics plugins. Each init method sets a flag once its
 * plugin has been told to start, and later calls go only to plugins whose flag is set, so the init
 * methods must run before the first report. Both forms of log_event turn their arguments into JSON
 * and meet in report(), which serves Google and Firebase. GameAnalytics has its own path through
 * log(). Every plugin call leaves through call().
 */
#include "core/analytics.hpp"

#include <algorithm>

#include <fmt/core.h>

#include "core/debug/print_r.hpp"
#include "core/game.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

constexpr std::string_view tag = "UTILS";

constexpr std::string_view google = "google_analytics";
constexpr std::string_view firebase = "firebase_analytics";
constexpr std::string_view gameanalytics = "gameanalytics";

// Firebase's limits, in bytes.
constexpr std::size_t longest_name = 40;
constexpr std::size_t longest_value = 100;

}  // namespace

// All three settings are needed: ads shown, the service switched on and an id that is not empty.
// The flag is what lets log_screen() and report() reach this plugin.
bool Analytics::init_google_analytics() {
  const Settings& settings = game_.settings;
  if (!settings.show_ads || !settings.google_analytics || settings.ga_id.empty()) return false;
  game_.log(tag, "init_google_analytics");
  call(google, "start", Json::array({settings.app_name, settings.ga_id}));
  google_started_ = true;
  return true;
}

// The result tells whether the settings allow the service, not whether the plugin runs. On a
// simulator, or in a build that is not an enterprise one, it is true while firebase_started_ stays
// false, and reports then pass Firebase by.
bool Analytics::init_firebase_analytics() {
  const Settings& settings = game_.settings;
  if (!settings.show_ads || !settings.google_firebase) return false;
  game_.log(tag, "init_firebase");
  if (settings.enterprise_build && game_.engine.device().info().kind != DeviceKind::simulator) {
    call(firebase, "start", Json::array());
    call(firebase, "set_debug_mode", Json::array({settings.debug}));
    firebase_started_ = true;
  }
  return true;
}

// The result depends on the settings and the name alone, so it is true even when neither plugin
// has started.
bool Analytics::log_screen(std::string_view name) {
  if (!game_.settings.show_ads || name.empty()) return false;
  game_.log(tag, fmt::format("logScreen analytics screen_name : {}", name));
  if (google_started_) call(google, "screen", Json::array({name}));
  if (firebase_started_) call(firebase, "screen", Json::array({name}));
  return true;
}

bool Analytics::log_event(std::string_view category, std::string_view action,
                          std::optional<std::string_view> label) {
  // An empty action ends here, before report() is called. A missing label becomes a JSON null,
  // which report_to_firebase() tells apart from an empty string.
  return !action.empty() && report(category, action, label ? Json(*label) : Json());
}

// The parameters become one JSON object as the action, with no label. When a name occurs twice,
// the later value replaces the earlier one. An empty list still gives an object and is not refused
// for that.
bool Analytics::log_event(std::string_view category, std::initializer_list<Parameter> parameters) {
  Json action = Json::object();
  for (const Parameter& parameter : parameters) {
    // The visit stores the value under its own type, so a bool or a number reaches Firebase as
    // such and not as text.
    std::visit([&](const auto& value) { action[parameter.name] = value; }, parameter.value);
  }
  return report(category, action, nullptr);
}

void Analytics::init_gameanalytics(bool current_scene_manager) {
  const Settings& settings = game_.settings;
  // Both keys are needed; with either one empty the flag stays false and log() refuses every
  // event.
  if (settings.gameanalytics_game_key.empty() || settings.gameanalytics_secret_key.empty()) return;
  const Json options = {
      {"debug", settings.debug},
      {"run_in_simulator", true},
      {"follow_scenes", current_scene_manager ? "current" : "older"},
      {"report_system_info", true},
      {"report_unhandled_errors", true},
      {"use_vendor_identifier", settings.target_platform == Target::itunes &&
                                    settings.ios_use_vendor_identifier_for_gameanalytics},
  };
  // The options are sent ahead of the start call, so that the plugin has them when it begins.
  call(gameanalytics, "set_options", Json::array({options}));
  call(gameanalytics, "start",
       Json::array({settings.gameanalytics_game_key, settings.gameanalytics_secret_key,
                    settings.app_version}));
  gameanalytics_started_ = true;
}

bool Analytics::log(const Json& event, std::string_view category) {
  // An event whose "event_id" is null is refused as well as one sent before the start.
  if (!gameanalytics_started_ || member(event, "event_id").is_null()) return false;
  call(gameanalytics, "new_event", Json::array({category, event}));
  return true;
}

// The common end of both log_event forms. Google gets action and label as text, while Firebase
// gets the JSON itself, because it needs to tell an object from a plain string.
bool Analytics::report(std::string_view category, const Json& action, const Json& label) {
  if (!game_.settings.show_ads || category.empty()) return false;
  game_.log(tag, fmt::format("logEvent analytics category : {} {} {}", category, text_form(action),
                             text_form(label)));
  if (google_started_) {
    call(google, "event", Json::array({category, text_form(action), text_form(label)}));
  }
  if (action.is_object()) print_r(game_, action, fmt::format("## logEvent: {}", category));
  if (firebase_started_) report_to_firebase(category, action, label);
  return true;
}

void Analytics::report_to_firebase(std::string_view category, const Json& action,
                                   const Json& label) {
  // The "errors" category, which ErrorHandler uses, goes out as an error report: action and label
  // joined by a space, or the action alone when the label is null. These texts are not shortened.
  if (category == "errors") {
    const std::string text = text_form(action) + (label.is_null() ? "" : " " + text_form(label));
    call(firebase, "error_report", Json::array({text}));
    return;
  }

  Json parameters = Json::object();
  // Names are shortened before they serve as keys, so two names that agree in their first 40 bytes
  // share one slot and the later value stays. Only string values are shortened; numbers and bools
  // pass unchanged.
  const auto add = [&](const std::string& name, const Json& value) {
    Json& slot = parameters[firebase_prep_string(name, longest_name)];
    slot = value.is_string() ? Json(firebase_prep_string(value, longest_value)) : value;
  };
  if (action.is_object()) {
    for (const auto& entry : action.items()) add(entry.key(), entry.value());
  } else {
    // Here the action is a string, since the other log_event always makes an object. It becomes
    // the parameter's name and the label its value: action "tap" with label "hat" gives {"tap":
    // "hat"}, and without a label {"tap": "not_set"}.
    add(action, label.is_null() ? Json("not_set") : label);
  }
  call(firebase, "event", Json::array({category, parameters}));
}

// Works on its own copy of the text. A newline is swapped for one space, so the length changes
// only through the cut: with a limit of 40, a text of 41 bytes loses its last one and a shorter
// text stays whole.
std::string Analytics::firebase_prep_string(std::string text, std::size_t most_bytes) const {
  std::ranges::replace(text, '\n', ' ');
  text.resize(std::min(text.size(), most_bytes));
  game_.log(tag, "firebase_prep_string: " + text);
  return text;
}

void Analytics::call(std::string_view plugin, std::string_view operation, const Json& args) {
  game_.engine.plugins().call(plugin, operation, args);
}

}  // namespace nidrello
