/*
 * Asks a server for two switches and writes the answer into the game's settings. `get_config()`
 * builds the address from the mode, the settings and the device, sends the request and hands the
 * answer to `on_config_request()`. An answer that gets through the checks there goes on to
 * `parse_config()`, which updates the settings and dispatches an event with the result. At each
 * check that fails, the answer is logged and dropped, so the settings keep their values.
 */
#include "services/remote_config.hpp"

#include <fmt/core.h>

#include "core/game.hpp"
#include "core/utilities/values.hpp"
#include "engine/io/http.hpp"
#include "engine/io/json.hpp"
#include "engine/widgets/push_button.hpp"

namespace nidrello {
namespace {

constexpr std::string_view tag = "LIB_REMOTE_CONFIG";

/// Only 1 and "1" switch on; even `true` switches off.
std::optional<bool> read_switch(const Json& data, std::string_view key) {
  // A key with a null value counts as no answer, so the caller can tell "leave the setting alone"
  // from "switch it off".
  const Json& value = member(data, key);
  return value.is_null() ? std::nullopt : std::optional{text_form(value) == "1"};
}

// Shared by the header rule in `get_config()` and the check in `on_config_request()`, so that both
// judge a status alike.
bool is_accepted(int status) {
  return status == 200 || status == 304;
}

std::string mode_label(const RemoteConfig& client) {
  return client.mode() == RemoteConfig::Mode::local ? "Mode: local" : "Mode: remote";
}

}  // namespace

RemoteConfig::RemoteConfig(Game& game) : Owner(game.engine), game_(game) {}

// Outside debug the argument is ignored. The address is built at each request, so a new mode
// counts from the next `get_config()` and does not redirect a pending one.
void RemoteConfig::set_mode(Mode mode) {
  mode_ = game_.settings.debug ? mode : Mode::remote;
}

std::string RemoteConfig::get_url() const {
  const Settings& settings = game_.settings;
  const DeviceInfo& device = engine().device().info();
  // The remote address is joined without a separator, so the two settings together must already
  // form the scheme and host.
  const std::string server = mode_ == Mode::local
                                 ? "http://" + settings.hosts.local_test_server
                                 : settings.network_mode + settings.hosts.remote_config;
  return fmt::format("{}/c/tovaki_rc.php?a={}&s={}&v={}&vs={}&b={}&as={:d}", server,
                     settings.more_games_app_id, target_name(settings.target_platform),
                     settings.app_version, device.app_version, device.engine_build,
                     game_.session.coppa_is_false());
}

void RemoteConfig::get_config() {
  // Comes before the new request, so that a late answer to the old one can't be applied over the
  // newer one.
  cancel_request();
  Network::BodyRules rules = json_rules(answer_limits);
  // The body of an answer that is not taken is not read.
  rules.headers = [](int status, std::string_view) -> std::optional<std::string> {
    // An empty result lets the body through; a string refuses it and gives the reason.
    if (is_accepted(status)) return std::nullopt;
    return fmt::format("bad response code: {}", status);
  };
  download_request_ = engine().http().get(
      *this, get_url(), [this](const HttpResponse& response) { on_config_request(response); },
      std::move(rules));
}

void RemoteConfig::on_config_request(const HttpResponse& response) {
  // Refused on its headers, an answer still has its status.
  if (response.status != 0 && !is_accepted(response.status)) {
    return game_.log(tag, fmt::format("on_config_request bad response code: {}", response.status));
  }
  // Reached with an accepted status or with status 0, where there is no code to report and the
  // reason has to come from the response itself.
  if (const auto refused = refusal_of(response)) {
    return game_.log(tag, "on_config_request error: " + *refused);
  }
  if (response.is_error) return game_.log(tag, "on_config_request error: " + response.error);
  // Text that can't be parsed within the limits becomes a null value, which then has no `success`
  // field and stops at the next check.
  const Json data = parse_json(response.body, answer_limits).value_or(Json());
  const Json& success = member(data, "success");
  if (success.is_null() || as_bool(success) == false) {
    return game_.log(tag, "on_config_request: unsuccessful config response");
  }
  parse_config(data);
}

void RemoteConfig::parse_config(const Json& data) {
  if (!data.is_object()) return game_.log(tag, "parse_config: bad config data");
  Settings& settings = game_.settings;
  // A record with only `rd` set to 1 turns the rate dialog on and leaves the other setting as it
  // was; the event still carries both.
  if (const auto on = read_switch(data, "rd")) settings.rate_dialog = *on;
  if (const auto on = read_switch(data, "mg")) settings.more_tovaki_games = *on;
  engine().dispatch(RemoteConfigEvent{.rate_dialog = settings.rate_dialog,
                                      .more_tovaki_games = settings.more_tovaki_games});
}

void RemoteConfig::on_system_event(SystemEvent event) const {
  // Indexed by the event's numeric value, so the names must stay in the order of the enum, with
  // one for each value.
  constexpr const char* names[] = {"start", "suspend", "resume", "exit"};
  game_.log(tag, fmt::format("onSystemEvent: {}", names[static_cast<int>(event)]));
}

Group& RemoteConfig::test(Game& game, Group& parent, Vec2 position) {
  Group& panel = parent.add_group(position);
  const auto add_button = [&](std::string label, float y) -> PushButton& {
    auto& button = panel.add<PushButton>(game.engine, Vec2{150, 30}, std::move(label), 12.0f);
    button.move_to({75, y});
    return button;
  };

  // The buttons share the client, so it goes with the panel.
  const auto client = std::make_shared<RemoteConfig>(game);
  add_button("Get config", 15).on_release(panel, [client] { client->get_config(); });
  PushButton& toggle = add_button(mode_label(*client), 45);
  // The label is read back from the client instead of being assumed, because `set_mode()` may
  // refuse local mode. The captured button is a child of the panel that the handler is registered
  // with.
  toggle.on_release(panel, [client, &toggle] {
    client->set_mode(client->mode() == Mode::local ? Mode::remote : Mode::local);
    toggle.set_label(mode_label(*client));
  });
  return panel;
}

}  // namespace nidrello
