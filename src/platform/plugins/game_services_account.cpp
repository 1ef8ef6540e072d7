/*
 * Plays a game-services account whose state lives in plain public members. `call` first settles
 * signing in and out, then lets `perform` or `perform_on_snapshots` work on the maps and fill in
 * an answer, which it queues as an event. `perform` runs only while `signed_in` holds. Events wait
 * until the next poll, so a caller can see the changed state before it hears of it.
 */
#include "platform/plugins/game_services_account.hpp"

#include <algorithm>

#include "engine/io/json.hpp"

namespace nidrello {
namespace {

constexpr std::string_view plugin_name = "game_services";

constexpr std::string_view operations[] = {
    // clang-format off
    "set_debug_mode", "init", "login", "logout", "is_connected",
    "show_leaderboards", "submit_score", "increment_event",
    "show_achievements", "increment_achievement", "unlock_achievement", "load_achievements",
    "show_snapshots", "open_snapshot", "save_snapshot", "load_snapshots", "delete_snapshot",
    // clang-format on
};

}  // namespace

void GameServicesAccount::player_signs_out() {
  signed_in = false;
  raise(plugin_name, "login", {{"phase", "logged out"}});
}

bool GameServicesAccount::offers(std::string_view plugin, std::string_view operation) const {
  return plugin == plugin_name && (operation.empty() || std::ranges::count(operations, operation));
}

Json GameServicesAccount::call(std::string_view, std::string_view operation, const Json& args) {
  const Json params = args.empty() ? Json::object() : args.front();
  // The one operation that answers through the return value; the others return null.
  if (operation == "is_connected") return signed_in;
  if (operation == "login") sign_in(params);
  if (operation == "logout") signed_in = false;

  Json answer = {{"request", member(params, "request")}};
  // A name in `failing` stops here before `perform`, so the maps stay as they were. `init` needs
  // no player. `sign_in` has already run, so a successful `login` passes the `signed_in` test.
  const bool done = !failing.contains(operation) &&
                    (operation == "init" || (signed_in && perform(operation, params, answer)));
  answer["is_error"] = !done;
  if (params.contains("request")) raise(plugin_name, "answer", answer);
  return nullptr;
}

void GameServicesAccount::sign_in(const Json& params) {
  const bool is_error = player_cancels_sign_in || failing.contains("login");
  signed_in = !is_error;
  raise(plugin_name, "login",
        {{"phase", player_cancels_sign_in ? "cancelled" : "logged in"},
         {"is_error", is_error},
         {"user_initiated", member(params, "user_initiated")}});
}

bool GameServicesAccount::perform(std::string_view operation, const Json& params, Json& answer) {
  const std::string id = as_text(member(params, "id")).value_or("");
  const double amount = as_number(member(params, "amount")).value_or(0);
  if (operation == "submit_score") {
    // `try_emplace` starts a new board at the first score itself and not at 0: a first score of -5
    // is kept as -5. After 50, a score of 30 leaves 50.
    double& best = high_scores.try_emplace(id, amount).first->second;
    best = std::max(best, amount);
  } else if (operation == "increment_event") {
    event_counts[id] += amount;
  } else if (operation == "increment_achievement") {
    achievements[id].steps += amount;
  } else if (operation == "unlock_achievement") {
    achievements[id].unlocked = true;
  } else if (operation == "load_achievements") {
    for (const auto& [name, achievement] : achievements) {
      answer["achievements"].push_back({{"id", name}, {"current_steps", achievement.steps}});
    }
  } else {
    return perform_on_snapshots(operation, params, answer);
  }
  return true;
}

bool GameServicesAccount::perform_on_snapshots(std::string_view operation, const Json& params,
                                               Json& answer) {
  const std::string filename = as_text(member(params, "filename")).value_or("");
  if (operation == "open_snapshot") {
    // A missing snapshot is an error unless `create` is true. Then the lookup below adds an empty
    // one, which exists from then on even if nothing is saved to it.
    if (!snapshots.contains(filename) && member(params, "create") != true) return false;
    const Snapshot& snapshot = snapshots[filename];
    answer["snapshot"] = {{"contents", snapshot.contents}, {"description", snapshot.description}};
  } else if (operation == "save_snapshot") {
    snapshots[filename] = {params.at("contents"), params.at("description")};
  } else if (operation == "delete_snapshot") {
    return snapshots.erase(filename) > 0;
  } else if (operation == "load_snapshots") {
    for (const auto& [name, snapshot] : snapshots) answer["snapshots"].push_back(name);
  }
  // Names that match no branch, such as `show_leaderboards` or `login`, end here as a success
  // without results.
  return true;
}

}  // namespace nidrello
