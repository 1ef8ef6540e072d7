/*
 * Fetches the notice for this app and store, shows it in a `NoticeBar`, and writes a marker file
 * that keeps later runs from asking. `init` starts the request, `on_answer` reads it and creates
 * the bar, and the bar's callbacks send the pings and save the marker. `destroy` ends both the
 * request and the bar, and runs by itself when the scene begins to hide.
 */
#include "services/privacy_notice.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "core/privacy_link.hpp"
#include "core/storage.hpp"
#include "engine/io/json.hpp"
#include "services/notice_bar.hpp"

namespace nidrello {
namespace {

constexpr const char* marker_file = "gdpr_notice.json";

/// Empty when the settings name the app in no way.
std::string app_id(const Settings& settings) {
  // The settings' own id goes first, then the last part of the sku: "com.example.game" gives
  // "game". A sku without a dot, or with one at its end, is used whole.
  if (!settings.more_games_app_id.empty()) return settings.more_games_app_id;
  const std::string& sku = settings.sku;
  const std::size_t dot = sku.rfind('.');
  return dot == std::string::npos || sku.ends_with('.') ? sku : sku.substr(dot + 1);
}

double number(const Json& answer, std::string_view key) {
  // A missing number counts as 0. The bounds keep a huge value from overflowing when it is turned
  // into a duration or a float.
  return std::clamp(as_number(member(answer, key)).value_or(0), -1e9, 1e9);
}

}  // namespace

PrivacyNotice::PrivacyNotice(Game& game) : Owner(game.engine), game_(game) {}

void PrivacyNotice::init() {
  if (std::exchange(started_, true)) return;
  if (app_id(game_.settings).empty()) note("ERROR: NO APP NAME");
  if (!engine().documents().exists(marker_file)) {
    request_ = engine().http().get(
        *this, url(), [this](const HttpResponse& response) { on_answer(response); },
        json_rules(answer_limits));
  }

  if (!engine().scenes().current()) return note("ERROR NO SCENE");
  // The scene's name is taken now, so the hiding of another scene leaves the notice alone.
  listen<SceneHidden>([this, scene = engine().scenes().current_name()](const SceneHidden& hidden) {
    if (hidden.name == scene && hidden.phase == ScenePhase::will) destroy();
  });
}

void PrivacyNotice::destroy() {
  request_.cancel();
  notice_.destroy();
}

std::string PrivacyNotice::url(std::string_view action) const {
  const Settings& settings = game_.settings;
  const std::string app = app_id(settings);
  return fmt::format("{}{}/get_gdpr_config.php?store={}&app={}&bid={}&fv={:d}{}{}",
                     settings.network_mode, settings.hosts.privacy,
                     target_name(settings.target_platform), app.empty() ? "no_name" : app,
                     engine().device().info().package_id, !settings.show_ads,
                     action.empty() ? "" : "&action=", action);
}

void PrivacyNotice::on_answer(const HttpResponse& response) {
  // A refused answer can be flagged as an error as well, so this test goes first to log the more
  // precise reason.
  if (const auto refused = refusal_of(response)) return note("data refused, " + *refused);
  if (response.is_error) return note("data download error!");
  const Json answer = parse_json(response.body, answer_limits).value_or(Json());
  const std::optional<std::string> text = as_text(member(answer, "t"));
  if (!text) return;
  // The text "e" is no notice but the word that none is needed. It is settled at once, without a
  // bar.
  if (text == "e") {
    note("Not in EU");
    return save_marker();
  }

  std::string page = as_text(member(answer, "pp")).value_or("");
  if (!is_web_address(page)) page = game_.settings.privacy_url;
  const bool notify = number(answer, "n") > 0;
  notice_ = engine().stage().add<NoticeBar>(
      game_, NoticeBar::Options{
                 .text = *text,
                 .close_time = Duration{number(answer, "ttc")},
                 .y_offset = static_cast<float>(number(answer, "y")),
                 .on_shown = guard([this, notify] { on_shown(notify); }),
                 .on_tap = guard([this, page] { offer_privacy_page(game_, *this, page); }),
                 .on_gone = guard([this, notify] {
                   if (notify) ping("close", [](const HttpResponse&) {});
                 }),
             });
}

void PrivacyNotice::on_shown(bool notify) {
  // When the server wants no pings, having been shown is enough to count as seen.
  if (!notify) return save_marker();
  // A notice that the server has not heard of is shown again. An answer refused by its limits still
  // says that it was heard.
  ping("open", [this](const HttpResponse& response) {
    if (!response.is_error || refusal_of(response)) save_marker();
  });
}

void PrivacyNotice::ping(std::string_view action, Http::Listener then) {
  engine().http().get(
      *this, url(action),
      [this, then = std::move(then)](const HttpResponse& response) {
        if (const auto refused = refusal_of(response)) note("ping refused, " + *refused);
        then(response);
      },
      json_rules(answer_limits));
}

void PrivacyNotice::save_marker() const {
  // `init` looks only at whether this file exists, not at what it holds.
  save_table(engine().documents(), {{"seen", true}}, marker_file);
}

void PrivacyNotice::note(std::string_view message) const {
  game_.log.plain(fmt::format("LIB_GDPR_NOTICE: {}", message));
}

}  // namespace nidrello
