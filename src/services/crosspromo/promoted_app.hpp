#pragma once

#include <string>
#include <vector>

#include "engine/io/json_fwd.hpp"

namespace nidrello::crosspromo {

/// One of the maker's other apps. The addresses have no scheme.
struct PromotedApp {
  std::string app_id;
  std::string app_name;
  std::string url_icon;
  std::string url_icon_hd;
  std::string url_icon_xhd;
  std::string url_store;
  bool is_new = false;

  /// For the picture suffix "", "-hd" or "-xhd".
  const std::string& icon_address(std::string_view suffix) const;
  std::string icon_file(std::string_view suffix) const;
};

using AppList = std::vector<PromotedApp>;

/// Six full rows of the panel's widest grid: more than the maker has ever listed, and few enough
/// that their icons stay a small part of what the device keeps for us.
inline constexpr std::size_t most_apps = 36;

/// Reads a JSON list, or an object whose keys are the positions "1", "2" ... An entry is dropped
/// unless its icon has a plain name ending in ".png": that name becomes a file among the player's.
/// Only the first `most_apps` entries that are kept count.
AppList read_apps(const Json& list, std::string_view suffix);

/// As such an object.
Json write_apps(const AppList& apps);

}  // namespace nidrello::crosspromo
