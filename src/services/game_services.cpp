/*
 * Puts the game's requests to the store plugin and turns their outcomes into `GameServicesEvent`s.
 * Operations on the player's data pass `signed_in`, which refuses until `init` has succeeded and
 * the plugin reports a connection. `call` numbers a request that wants an answer and keeps its
 * callback in `outstanding_`; the plugin's "answer" event brings the number back to `on_answer`,
 * which runs that callback. Sign-in is different: its outcome comes as a "login" event and goes to
 * `on_login`. Opening, saving and deleting a saved game all go through `open` first.
 */
#include "services/game_services.hpp"

#include <cmath>

#include <fmt/core.h>

#include "core/debug/print_r.hpp"
#include "core/game.hpp"
#include "core/utilities/lists.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

constexpr std::string_view tag = "LIB_GPGS";
constexpr std::string_view plugin = "game_services";

constexpr std::string_view time_spans[] = {"all time", "weekly", "daily"};

// Events carry the amount as the caller gave it, not the number read from it. Null gives no value
// at all.
std::optional<std::string> as_passed(const Json& amount) {
  return amount.is_null() ? std::nullopt : std::optional{text_form(amount)};
}

/// As JSON text: each achievement's id with its current steps.
std::string steps_by_id(const Json& achievements) {
  Json steps = Json::object();
  for (const Json& achievement : achievements) {
    // The steps are read as a double and rounded, so 3.0 is written as 3. An achievement without a
    // count gets 0.
    const double current = as_number(member(achievement, "current_steps")).value_or(0);
    steps[text_form(member(achievement, "id"))] = std::llround(current);
  }
  return encode_json(steps);
}

}  // namespace

GameServices::GameServices(Game& game, Levels levels)
    : Owner(game.engine), game_(game), levels_(std::move(levels)) {
  listen<PluginEvent>([this](const PluginEvent& event) {
    if (event.plugin != plugin) return;
    if (event.name == "answer") on_answer(event.data);
    if (event.name == "login") on_login(event.data);
  });
  after("autoinit_timer", 100ms, [this] { init(); });
}

// Signing in

bool GameServices::init() {
  const Target target = game_.settings.target_platform;
  if (target != Target::play) {
    game_.log(tag, fmt::format("GPGS not available for current platform: {}", target_name(target)));
    return false;
  }
  // True also means that an earlier attempt is still under way. The answer clears `initializing_`
  // either way, so after a failure both flags are false and the next call starts afresh.
  if (initialized_ || initializing_) return true;
  initializing_ = true;
  if (game_.settings.debug) call("set_debug_mode", {{"on", true}});
  call("init", Json::object(), [this](bool succeeded, const Json&) {
    initialized_ = succeeded;
    initializing_ = false;
  });
  return true;
}

void GameServices::login(bool user_initiated) {
  // No callback is passed, because the outcome arrives as a "login" event.
  if (initialized_ && !is_connected()) call("login", {{"user_initiated", user_initiated}});
}

void GameServices::on_login(const Json& answer) {
  const std::string action = member(answer, "user_initiated") == true ? "user_signin" : "signin";
  const auto phase = as_text(member(answer, "phase"));
  // Cancelling is tested before the error flag, so an answer that has both is reported as the
  // player's own choice and not as a failed sign-in.
  if (phase == "cancelled") {
    send({action, "user_canceled_signin"}, false);
  } else if (member(answer, "is_error") == true) {
    send({action}, false);
  } else if (phase == "logged in") {
    send({action}, true);
  } else if (phase == "logged out") {
    send({"user_logout"}, true);
  }
}

void GameServices::logout() {
  if (!is_connected()) return;
  engine().plugins().call(plugin, "logout");
  // Reported as done at once, without waiting for word from the plugin.
  send({"signout"}, true);
}

bool GameServices::is_connected(bool notify) {
  // The plugin is asked afresh each time, and not before it is initialised. Only a JSON true
  // counts as connected.
  const bool connected = initialized_ && engine().plugins().call(plugin, "is_connected") == true;
  if (notify) send({"check_signin"}, connected);
  return connected;
}

// Leaderboards, achievements and events

void GameServices::show_leaderboard(const std::string& id, const LeaderboardOptions& options) {
  if (!signed_in()) return;
  Json params = Json::object();
  if (!id.empty()) {
    params = {{"id", id}, {"friends_only", options.friends_only}};
    // An unknown or empty time span is left out of the request rather than passed on.
    if (in_array(options.time_span, time_spans)) params["time_span"] = options.time_span;
  }
  call("show_leaderboards", params);
}

void GameServices::submit_leaderboard_score(const std::string& id, const Json& score, Name name) {
  const Report report{"set_high_score", std::move(name), as_passed(score)};
  const std::optional<double> amount = to_number(score);
  // The order decides what the caller hears: without a signed-in player an event goes out with
  // "false", while a bad argument is only logged. A score that holds no number is such an
  // argument.
  if (!signed_in(report) || !check(!id.empty() && amount, "submit_leaderboard_score")) return;
  call("submit_score", {{"id", id}, {"amount", *amount}}, sending(report));
}

void GameServices::show_achievements() {
  if (signed_in()) call("show_achievements", Json::object());
}

void GameServices::increment_achievement(const std::string& id, const Json& steps, Name name) {
  const Report report{"increment_achievement", std::move(name), as_passed(steps)};
  // Steps that hold no number count as one, but a number that is zero or negative is refused: "5"
  // adds 5, and 0 adds nothing. The event still carries the steps as they were passed.
  const double amount = to_number(steps).value_or(1);
  if (!signed_in(report) || !check(!id.empty() && amount > 0, report.action)) return;
  call("increment_achievement", {{"id", id}, {"amount", amount}}, sending(report));
}

void GameServices::unlock_achievement(const std::string& id, Name name) {
  const Report report{"unlock_achievement", std::move(name)};
  if (!signed_in(report) || !check(!id.empty(), report.action)) return;
  call("unlock_achievement", {{"id", id}}, sending(report));
}

void GameServices::load_achievements(bool reload) {
  const Report report{"get_achievements"};
  if (!signed_in(report)) return;
  call("load_achievements", {{"reload", reload}}, [=, this](bool succeeded, const Json& answer) {
    const Json& achievements = member(answer, "achievements");
    // An answer that succeeded but has no list of achievements is reported as a failure too.
    if (!succeeded || !achievements.is_array()) return send(report, false);
    send({report.action, steps_by_id(achievements)}, true);
  });
}

void GameServices::submit_event(const std::string& id, const Json& steps, Name name) {
  const Report report{"submit_event", std::move(name), as_passed(steps)};
  const double amount = to_number(steps).value_or(1);
  if (!signed_in(report) || !check(!id.empty() && amount > 0, report.action)) return;
  // No answer is asked for, so the one event this can send is the refusal when nobody is signed
  // in.
  call("increment_event", {{"id", id}, {"amount", amount}});
}

// Saved games

void GameServices::show_snapshots_dialog(const std::string& title) {
  if (!signed_in()) return;
  call("show_snapshots",
       {{"title", title}, {"allow_add", false}, {"allow_delete", false}, {"limit", 5}});
}

void GameServices::open_snapshot(const std::string& filename, bool check_only) {
  const Report report{check_only ? "check_load_game" : "load_game"};
  if (!signed_in(report) || !check(!filename.empty(), "open_snapshot")) return;
  open(filename, false, [=, this](bool opened, const Json& snapshot) {
    if (!opened) return send(report, false);
    // The event has no fields of its own for a saved game: the contents travel as `real_name` and
    // the description as `value`.
    send({report.action, as_text(member(snapshot, "contents")),
          as_text(member(snapshot, "description"))},
         true);
  });
}

void GameServices::load_snapshots(bool reload) {
  if (!signed_in()) return;
  call("load_snapshots", {{"reload", reload}},
       [this](bool, const Json& answer) { print_r(game_, answer, "load_snapshots"); });
}

bool GameServices::save_snapshot(const std::string& filename,
                                 const std::optional<std::string>& data,
                                 const std::string& description, bool only_if_higher) {
  // Arguments are checked before the sign-in, so false means a missing argument and nothing else.
  // True promises no saved game: the outcome comes later, as an event.
  if (!check(!filename.empty() && data, "save_snapshot")) return false;
  const Report report{"save_game"};
  // A conditional save stays silent when nobody is signed in, so no report is handed over.
  if (!signed_in(only_if_higher ? std::nullopt : std::optional{report})) return true;
  open(filename, true, [=, this](bool opened, const Json& snapshot) {
    if (!opened) return send(report, false);
    // The stored contents are known only once the file is open, which is why the comparison waits
    // until here.
    if (only_if_higher && saved_game_is_ahead(snapshot)) return;
    call("save_snapshot",
         {{"filename", filename}, {"contents", *data}, {"description", description}},
         only_if_higher ? Answer{} : sending(report));
  });
  return true;
}

bool GameServices::saved_game_is_ahead(const Json& snapshot) const {
  const std::string contents = as_text(member(snapshot, "contents")).value_or("");
  // A newly created file has empty contents, and these never reach `get_info`.
  const std::optional<double> saved = contents.empty() ? std::nullopt : levels_.get_info(contents);
  if (!saved) return false;
  const std::optional<double> local = levels_.get_stats_data();
  // Only a strictly higher saved level is spared. With 12 on the device and 15 saved, the save is
  // dropped; with 15 and 15 it goes ahead, as it does when either level is unknown.
  return local && *local < *saved;
}

bool GameServices::delete_snapshot(const std::string& filename) {
  if (!check(!filename.empty(), "delete_snapshot")) return false;
  const Report report{"delete_game"};
  if (!signed_in(report)) return true;
  open(filename, false, [=, this](bool opened, const Json&) {
    if (!opened) return send(report, false);
    call("delete_snapshot", {{"filename", filename}}, sending(report));
  });
  return true;
}

void GameServices::open(const std::string& filename, bool create, Answer opened) {
  call("open_snapshot", {{"filename", filename}, {"create", create}},
       [opened = std::move(opened)](bool succeeded, const Json& answer) {
         const Json& snapshot = member(answer, "snapshot");
         // Success without a snapshot object counts as not opened, so a callback told true can
         // rely on having one.
         opened(succeeded && snapshot.is_object(), snapshot);
       });
}

// The plugin and the events

void GameServices::call(std::string_view operation, Json params, Answer answer) {
  // The callback is stored before the plugin is called, so that even an answer given during the
  // call would find it. Without a callback no number is sent and nothing is left waiting.
  if (answer) {
    params["request"] = ++last_request_;
    outstanding_[last_request_] = std::move(answer);
  }
  engine().plugins().call(plugin, operation, Json::array({params}));
}

void GameServices::on_answer(const Json& answer) {
  const Json& request = member(answer, "request");
  if (!request.is_number_integer()) return;
  // Taking the entry out of the map first means that a second answer with the same number does
  // nothing. It also lets the callback make new calls, as the one in `save_snapshot` does, while
  // the extracted node keeps it alive.
  if (const auto waiting = outstanding_.extract(request.get<int>())) {
    // An answer without an error flag counts as a success.
    waiting.mapped()(member(answer, "is_error") != true, answer);
  }
}

bool GameServices::signed_in(const std::optional<Report>& refusal) {
  if (is_connected()) return true;
  game_.log(tag, "User not signed in");
  if (refusal) send(*refusal, false);
  return false;
}

bool GameServices::check(bool valid, std::string_view operation) const {
  if (!valid) game_.log(tag, fmt::format("{}: missing or invalid argument", operation));
  return valid;
}

void GameServices::send(const Report& report, bool status) {
  engine().dispatch(
      GameServicesEvent{report.action, status ? "true" : "false", report.real_name, report.value});
}

// The callback owns its copy of the report, since the answer may come long after the operation has
// returned.
GameServices::Answer GameServices::sending(Report report) {
  return
      [this, report = std::move(report)](bool succeeded, const Json&) { send(report, succeeded); };
}

}  // namespace nidrello
