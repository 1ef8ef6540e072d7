#include "services/crosspromo/catalogue.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/game.hpp"
#include "core/storage.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/http.hpp"
#include "engine/io/json.hpp"

namespace nidrello::crosspromo {
namespace {

constexpr std::string_view tag = "MORE TOVAKI GAMES:";

constexpr const char* list_file = "crosspromo_v3.json";
constexpr const char* state_file = "crosspromo_v3_version_local.json";
constexpr const char* icons_record = "crosspromo_icons_checked.json";

constexpr int first_version = 0;
constexpr std::chrono::seconds refresh_age = 24h;
constexpr int most_refreshes = 20;

// Far above any icon of the panel's sizes, and small enough that a whole list of them stays a few
// megabytes.
constexpr std::size_t largest_icon = 192 << 10;

// An icon is drawn at 96 x 130 units, a few pixels a unit on the densest screens. Decoded, one of
// this size takes 4 MB, and the panel holds 36.
constexpr float largest_icon_side = 1024;

/// A version goes back into every later request, so it must be something that an address can hold.
bool is_version(const Json& value) {
  const auto fits = [](unsigned char c) { return c > ' ' && c < 0x7f; };
  return value.is_number() || (value.is_string() && std::ranges::all_of(text_form(value), fits));
}

/// An error page must not pass for an icon, which is never fetched again.
bool is_picture(const HttpResponse& response) {
  return response.body.starts_with("\x89PNG") || response.body.starts_with("\xff\xd8");
}

std::string in_new_icons(std::string address) {
  constexpr std::string_view old_folder = "/icons/";
  constexpr std::string_view new_folder = "/new_icons/";
  for (auto at = address.find(old_folder); at != std::string::npos;
       at = address.find(old_folder, at + new_folder.size())) {
    address.replace(at, old_folder.size(), new_folder);
  }
  return address;
}

}  // namespace

Catalogue::Catalogue(Game& game)
    : Owner(game.engine),
      game_(game),
      suffix_(game.screen.get_suffix().text),
      icons_(game.engine, largest_icon_side, icons_record) {}

std::optional<AppList> Catalogue::load_crosspromo_data() {
  // A panel is waiting now: even if the prefetch has failed, the next list must get its icons.
  prefetching_ = false;
  return load();
}

void Catalogue::prefetch() {
  prefetching_ = true;
  load();
}

std::optional<AppList> Catalogue::load() {
  const AppList apps = cached();
  if (!apps.empty() && is_stale() && refresh_count_ < most_refreshes) {
    ++refresh_count_;
    request_game_list();
    return std::nullopt;
  }
  if (!all_icons_downloaded()) {
    ask_for_download();
    return std::nullopt;
  }
  if (std::ranges::any_of(apps, &PromotedApp::is_new)) engine().dispatch(NewCrosspromoApps{true});
  return apps;
}

bool Catalogue::all_icons_downloaded() {
  const AppList& apps = cached();
  return !apps.empty() &&
         std::ranges::all_of(apps, [this](const PromotedApp& app) { return has_icon(app); });
}

void Catalogue::mark_seen(AppList apps) {
  for (PromotedApp& app : apps) app.is_new = false;
  save_game_list(std::move(apps));
}

std::optional<AppList> Catalogue::fallback() const {
  const std::string file =
      fmt::format("cross_v3/crosspromo_v3_{}.json", target_name(game_.settings.target_platform));
  if (!engine().resources().exists(file)) return std::nullopt;
  return read_apps(load_table(engine().resources(), file), suffix_);
}

// The files. One that is damaged, or larger than its limits, counts as missing.

const AppList& Catalogue::cached() {
  if (!cached_) {
    const Json list = read_json(engine().documents(), list_file, list_limits).value_or(Json());
    cached_ = read_apps(list, suffix_);
    cached_from_web_ = member(list, "from_web") == true;
  }
  return *cached_;
}

// A stamp in the future was made by a clock that ran ahead, and would hold the list for ever.
bool Catalogue::is_stale() const {
  const Json state = read_state();
  const std::chrono::duration<double> last_update{
      as_number(member(state, "last_update")).value_or(0)};
  const auto now = engine().wall_time().time_since_epoch();
  return last_update + refresh_age <= now || last_update > now;
}

bool Catalogue::has_icon(const PromotedApp& app) {
  return icons_.holds(icon_file(app));
}

Json Catalogue::stored_version() const {
  Json version = member(read_state(), "version");
  return is_version(version) ? version : Json();
}

Json Catalogue::read_state() const {
  return read_json(engine().documents(), state_file, state_limits).value_or(Json());
}

void Catalogue::write_state(const Json& version) const {
  const Json state = {{"version", version.is_null() ? Json(first_version) : version},
                      {"last_update", engine().wall_time().time_since_epoch().count()}};
  save_table(engine().documents(), state, state_file);
}

// The requests

void Catalogue::ask_for_download() {
  if (!data_.empty()) return download_next_icon();
  write_state(first_version);
  request_game_list();
}

void Catalogue::request_game_list() {
  Json version = stored_version();
  if (version.is_null()) write_state(version = first_version);
  const Settings& settings = game_.settings;
  const std::string url =
      fmt::format("{}{}/cooking_games/list.php?store={}&app={}&version={}", settings.network_mode,
                  settings.hosts.cross_promotion, target_name(settings.target_platform),
                  settings.more_games_app_id, text_form(version));
  engine().http().get(
      *this, url, [this](const HttpResponse& response) { on_game_list(response); },
      json_rules(list_limits));
}

void Catalogue::on_game_list(const HttpResponse& response) {
  if (const auto refused = refusal_of(response)) return game_.log(tag, "list refused, " + *refused);
  if (response.is_error) return game_.log(tag, "Network error!");
  const Json answer = parse_json(response.body, list_limits).value_or(Json());
  if (!answer.is_object()) return;

  const Json& version = member(answer, "version");
  write_state(is_version(version) ? version : stored_version());

  AppList apps = read_apps(member(answer, "games"), suffix_);
  if (apps.empty()) return;
  mark_new_apps(apps);
  save_game_list(std::move(apps));
}

void Catalogue::mark_new_apps(AppList& apps) {
  const AppList& earlier = cached();
  const bool comparable = cached_from_web_;
  for (PromotedApp& app : apps) {
    app.is_new = comparable && std::ranges::count(earlier, app.app_id, &PromotedApp::app_id) == 0;
  }
  if (std::ranges::any_of(apps, &PromotedApp::is_new)) engine().dispatch(NewCrosspromoApps{true});
}

void Catalogue::save_game_list(AppList apps) {
  // The icons that the new list no longer names would otherwise stay for ever.
  for (const PromotedApp& earlier : cached()) {
    const std::string file = icon_file(earlier);
    const auto named = [&](const PromotedApp& app) { return icon_file(app) == file; };
    if (std::ranges::none_of(apps, named)) icons_.remove(file);
  }
  Json list = write_apps(apps);
  list["from_web"] = true;
  save_table(engine().documents(), list, list_file);
  cached_ = apps;
  cached_from_web_ = true;
  data_ = std::move(apps);
  if (!std::exchange(prefetching_, false)) download_next_icon();
}

void Catalogue::download_next_icon() {
  const auto app = std::ranges::find_if(data_, [this](const auto& one) { return !has_icon(one); });
  if (app == data_.end()) return;

  const std::string url = game_.settings.network_mode + in_new_icons(app->icon_address(suffix_));
  if (icon_download_.active() && url == icon_url_) return;
  icon_download_.cancel();
  icon_url_ = url;
  const std::string file = icon_file(*app);
  // A failure ends the chain until the next list or panel.
  const auto on_icon = [this, file](const HttpResponse& response) {
    // Refused on its headers, an answer of another status still has it.
    if (response.status != 0 && response.status != 200) return;
    if (response.is_error && response.body_passed == false) {
      return game_.log(tag, fmt::format("icon {} refused, {}", file, response.body_fault));
    }
    if (response.is_error || response.status != 200) return;
    if (!is_picture(response))
      return game_.log(tag, fmt::format("icon {} refused, no picture", file));
    if (response.body.size() > largest_icon) {
      return game_.log(tag, fmt::format("icon {} refused, too large: {} bytes, at most {}", file,
                                        response.body.size(), largest_icon));
    }
    if (const auto refused = icons_.refusal(response)) {
      return game_.log(tag, fmt::format("icon {} refused, {}", file, *refused));
    }
    if (!icons_.save(file, response.body))
      return game_.log(tag, "icon could not be saved: " + file);
    download_next_icon();
  };
  Network::BodyRules rules = icons_.check(largest_icon);
  // Only a 200 has an icon to keep, so another's body is not read.
  rules.headers = [](int status, std::string_view) -> std::optional<std::string> {
    if (status == 200) return std::nullopt;
    return fmt::format("status: {}", status);
  };
  icon_download_ = engine().http().get(*this, url, on_icon, std::move(rules));
}

}  // namespace nidrello::crosspromo
