/*
 * Turns a record of mediation settings into hooks, and names the networks that a build carries.
 * Reading is all or nothing: the store's list is checked first, and one bad hook in it leaves the
 * result invalid and without hooks. Each hook of a good list is then read twice, plain and with
 * its `par` merged in. The embedded default is built as such a record and takes the same path.
 */
#include "lib_ads/mediation_settings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/io/json.hpp"
#include "lib_ads/loose_json.hpp"

namespace nidrello::ads {
namespace {

// Far more than any waterfall needs; a longer list is taken for a damaged one.
constexpr std::size_t most_hooks = 256;

std::optional<AdKind> kind_named(const Json& name) {
  constexpr std::pair<const char*, AdKind> kinds[] = {
      {"banner", AdKind::banner},
      {"interstitial", AdKind::interstitial},
      {"interstitial_video", AdKind::interstitial_video},
      {"rewarded_video", AdKind::rewarded_video},
      {"panel", AdKind::panel},
  };
  for (const auto& [text, kind] : kinds) {
    if (name == text) return kind;
  }
  return std::nullopt;
}

// The priority must read as a number, though "2" will do. An unknown `ty` passes here and leaves
// the hook without a kind.
bool is_hook(const Json& record) {
  const auto has = [&](const char* key) { return !member(record, key).is_null(); };
  return has("p") && has("pid") && has("ty") && loose_number(member(record, "pr"));
}

/// The record with the members of its `par` text added where it has none of its own.
Json with_extras(Json record) {
  const auto extras = parse_json(as_text(member(record, "par")).value_or(""), par_limits);
  if (!extras || !extras->is_object()) return record;
  for (const auto& [key, value] : extras->items()) {
    // Indexing adds a missing key as null, so absent, null and false members are all filled from
    // `par`. Any other value of the record wins, 0 included.
    if (record[key].is_null() || record[key] == false) record[key] = value;
  }
  return record;
}

Hook read_hook(const Json& record) {
  const auto text = [&](const char* key) { return loose_text(member(record, key)); };
  const auto number = [&](const char* key) { return loose_number(member(record, key)); };

  Hook hook{{text("pid"), text("sid"), text("tid"), text("yAlign"), text("size"),
             text("banner_size"), number("banner_width"), number("banner_height"),
             text("url_params")}};
  hook.p = text("p").value_or("");
  hook.ty = kind_named(member(record, "ty"));
  hook.pr = number("pr").value_or(0);
  hook.s = number("s") == 1;
  hook.cap = number("cap").value_or(hook.cap);
  hook.mid = number("mid").value_or(0);
  hook.fpe = member(record, "fpe") == 1;
  for (const auto& [placement, value] : record.items()) {
    // Limits have no key of their own: any member that is an object counts as a placement, named
    // by its key.
    if (!value.is_object()) continue;
    hook.limits[placement] = {loose_number(member(value, "shows_per_day")),
                              loose_number(member(value, "shows_per_hour"))};
  }
  return hook;
}

std::vector<std::string> names_in(const std::string& list) {
  // Starting with one empty name gives back() something to append to. Empty names go at the end,
  // so "a, ,b" yields "a" and "b".
  std::vector<std::string> names(1);
  for (const char c : list) {
    if (c == ',') {
      names.emplace_back();
    } else if (std::isspace(static_cast<unsigned char>(c)) == 0) {
      names.back() += c;
    }
  }
  std::erase(names, "");
  return names;
}

}  // namespace

MediationSettings MediationSettings::read(const Json& record, const Settings& build) {
  MediationSettings settings{
      .eu = loose_text(member(record, "eu")) == "1",
      .update_hours = loose_number(member(record, "uh")).value_or(0),
      .time_between_ads = loose_number(member(record, "tba")).value_or(0),
      .hook_names = names_in(as_text(member(record, "h")).value_or("")),
  };

  const Json& list = member(member(record, "s"), target_name(build.target_platform));
  // An empty list passes, as all_of holds for no elements: such settings are valid, with no hooks
  // and version "0".
  settings.valid = member(record, "a") == build.more_games_app_id && list.is_array() &&
                   list.size() <= most_hooks && std::all_of(list.begin(), list.end(), is_hook);
  // The fields read above stay filled in even here, so callers must look at `valid` and not at the
  // values.
  if (!settings.valid) return settings;

  for (const Json& hook : list)
    settings.hooks.push_back({read_hook(hook), read_hook(with_extras(hook))});
  // The first hook's version stands for the whole list.
  if (!list.empty()) settings.version = loose_text(member(list[0], "v")).value_or("0");
  return settings;
}

MediationSettings MediationSettings::embedded(const Settings& build) {
  const auto hook = [](const char* network, const std::string& pid, const std::string& sid,
                       const std::string& tid, int priority) {
    return Json{{"p", network},   {"pid", pid},           {"sid", sid}, {"tid", tid}, {"s", 0},
                {"pr", priority}, {"ty", "interstitial"}, {"v", "7"},   {"cap", "1"}};
  };
  const AdAccounts& ids = build.ad_accounts;
  const Json play = Json::array({
      hook("chartboost", ids.chartboost_app_id, ids.chartboost_signature, ids.house_ad_id, 1),
      hook("admob", ids.admob_interstitial_id, ids.admob_app_id, "", 2),
  });
  // The hooks are listed under "play" alone, so for a target of another name the result is invalid
  // and has no hooks.
  return read({{"a", "nidrello"},
               {"eu", "0"},
               {"uh", "6"},
               {"h", "change_scene"},
               {"tba", "120"},
               {"s", {{"play", play}}}},
              build);
}

// Needs a record that has passed `read`, since indexing throws where "s" is neither an object nor
// null.
Json with_numeric_priorities(Json record, const Settings& build) {
  Json& list = record["s"][target_name(build.target_platform)];
  for (Json& hook : list) {
    const double priority = loose_number(hook["pr"]).value_or(0);
    // Whole priorities are kept as integers, so "2" becomes 2 and "1.5" becomes 1.5. Below 1e15
    // the cast cannot overflow and a double still holds each integer exactly.
    const bool whole = std::trunc(priority) == priority && std::abs(priority) < 1e15;
    hook["pr"] = whole ? Json(static_cast<std::int64_t>(priority)) : Json(priority);
  }
  return record;
}

// The road map drops hooks whose network is not listed here, and it compares keys after renaming
// them. In "config" mode a "chartboost" hook thus survives only when its `tid` turns it into
// "tovaki". An unknown mode carries no network.
std::vector<std::string_view> provider_list(const Settings& build) {
  if (build.ads_provider_mode == "fyber") return {"fyber", "admob"};
  if (build.ads_provider_mode == "appodeal") return {"appodeal", "chartboost"};
  if (build.ads_provider_mode != "config") return {};
  switch (build.target_platform) {
    case Target::play:
      return {"tovaki", "adcolony",     "admob",    "applovin", "inmobi",
              "kidoz",  "superawesome", "unityads", "vungle"};
    case Target::amazon: return {"tovaki", "adcolony", "admob"};
    case Target::itunes:
      return {"tovaki", "admob", "kidoz", "mytarget", "superawesome", "unityads"};
    default: return {};
  }
}

}  // namespace nidrello::ads
