#include "lib_ads/house/house_endpoint.hpp"

#include <sstream>

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/http.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {

HouseEndpoint::HouseEndpoint(AdUtils& utils)
    : utils_(utils), adid_(utils.adid.value_or("00000000-0000-0000-0000-000000000000")) {}

std::string HouseEndpoint::identity(std::string_view sku) const {
  return base64_encode(
      aes256_cbc_encrypt(adid_ + std::string{sku}, sha256(adid_), std::string(16, '\0')));
}

std::string HouseEndpoint::address() const {
  return utils_.settings().network_mode + utils_.settings().hosts.house_ads + "/tovaki_xp.php";
}

std::string HouseEndpoint::request_url(std::string_view app_id) const {
  const Settings& build = utils_.settings();
  const DeviceInfo& device = utils_.engine().device().info();
  return fmt::format(
      "{}?o={}&s={}&aaid={}&w={}&h={}&a={}&q={}&app_version={}&app_version_string={}&build={}{}",
      address(), build.orientation, target_name(build.target_platform), identity(), screen_size().x,
      screen_size().y, app_id, utils_.engine().screen().hd ? "-hd" : "", build.app_version,
      device.app_version, device.engine_build,
      device.kind == DeviceKind::android ? fmt::format("&api={}", device.android_api) : "");
}

std::string HouseEndpoint::referrer_url() const {
  return address() + "?ref=ref&asku=" + identity(utils_.settings().sku);
}

Vec2 HouseEndpoint::screen_size() const {
  const auto& edges = utils_.game().screen;
  const bool landscape = utils_.settings().orientation == "landscape";
  return {edges.width(), landscape ? edges.height() : utils_.engine().screen().safe.height()};
}

std::string HouseEndpoint::with_suffix(std::string name) const {
  const std::size_t ending = name.rfind(".png");
  if (utils_.engine().screen().hd && ending != std::string::npos) name.insert(ending, "-hd");
  return name;
}

std::string HouseEndpoint::installed_apps() const {
  constexpr std::size_t longest = 1250;
  constexpr std::pair<std::string_view, const char*> prefixes[] = {{"com.tovaki.premium.", "p."},
                                                                   {"com.tovaki.", "t."}};

  const Json packages =
      utils_.engine().plugins().call("tovakiLib", "Packages", Json::array({"get"}));
  std::istringstream entries{as_text(packages).value_or("")};
  std::string list;
  for (std::string entry; std::getline(entries, entry, ';');) {
    for (const auto& [prefix, letter] : prefixes) {
      if (entry.starts_with(prefix)) entry.replace(0, prefix.size(), letter);
    }
    if (list.size() + entry.size() + 1 > longest) {
      utils_.note("LIB_ADS_TOVAKI", "to many installed apps");
      break;
    }
    list += entry + ";";
  }
  return list.empty() ? "" : "&ia=" + list;
}

std::optional<std::string> picture_name(const Json& url) {
  const std::string address = as_text(url).value_or("");
  std::string name = address.substr(address.rfind('/') + 1);
  if (!is_plain_file_name(name) || !name.ends_with(".png")) return std::nullopt;
  return name;
}

nidrello::Network::BodyRules house_rules(const JsonLimits& limits) {
  nidrello::Network::BodyRules rules = json_rules(limits);
  rules.headers = [](int status, std::string_view) -> std::optional<std::string> {
    if (is_served(status)) return std::nullopt;
    return fmt::format("status: {}", status);
  };
  return rules;
}

bool is_served(int status) {
  return status == 200 || status == 304;
}

bool is_set(const Json& value) {
  return !value.is_null() && value != false;
}

}  // namespace nidrello::ads
