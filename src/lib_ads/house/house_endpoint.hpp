#pragma once

#include "engine/ports/network.hpp"
#include "lib_ads/ad_utils.hpp"

namespace nidrello::ads {

// What the service's answers hold, and what is kept of them.

/// A creative: a few ids and ratings, and the addresses of at most 64 pictures.
inline constexpr JsonLimits creative_limits{64 << 10, 1024};
/// A layout template, also as it is kept in the cache, where it must leave the pictures their room.
/// A real one has a few items of a dozen fields; the 200 that the view draws at most are a few
/// thousand values.
inline constexpr JsonLimits template_limits{256 << 10, 16384};
/// The referrer report's answer, {"success": 1}, and "lab_ref.json", {"checked": true}.
inline constexpr JsonLimits referrer_limits{4 << 10, 64};
/// A status report's answer, which is only logged.
inline constexpr JsonLimits status_report_limits{4 << 10, 64};

/// For a request of the service's JSON: within its limits, and refused on its headers when its
/// status is not one that the service answers with.
nidrello::Network::BodyRules house_rules(const JsonLimits& limits);

/// Whether the status is one that the service answers with: 200 or 304.
bool is_served(int status);

inline constexpr const char* house_cache_folder = "xpcache/";
/// Beside the cache, out of the way of what makes room in it.
inline constexpr const char* house_pictures_record = "xpcache_checked.json";

/// The maker's house-ad service, and who this device is to it.
class HouseEndpoint {
 public:
  explicit HouseEndpoint(AdUtils& utils);

  const std::string& adid() const { return adid_; }

  /// The advertising id followed by `sku`, encrypted under that id.
  std::string identity(std::string_view sku = {}) const;

  /// What every request but the referrer report begins with.
  std::string request_url(std::string_view app_id) const;
  std::string referrer_url() const;

  /// The room that a creative has.
  Vec2 screen_size() const;

  /// A picture's name or address, for this screen.
  std::string with_suffix(std::string name) const;

  /// The query parameter that lists the maker's apps on the device; empty where nothing can tell.
  std::string installed_apps() const;

 private:
  std::string address() const;

  AdUtils& utils_;
  std::string adid_;
};

/// The last segment of an address, when it is a plain file name that ends in ".png".
std::optional<std::string> picture_name(const Json& url);

/// Whether a member of a server's answer is there and not false.
bool is_set(const Json& value);

}  // namespace nidrello::ads
