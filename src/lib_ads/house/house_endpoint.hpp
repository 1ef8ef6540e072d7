#pragma once

#include "lib_ads/ad_utils.hpp"

namespace nidrello::ads {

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
