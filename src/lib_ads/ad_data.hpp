#pragma once

#include "engine/io/folder.hpp"
#include "lib_ads/mediation_settings.hpp"

namespace nidrello::ads {

/// What the ad library remembers from run to run.
struct AdData {
  static constexpr const char* file = "lib_ads_data.json";
  /// Our own record: three times, and a day's views of each placement, which a day of play leaves
  /// at a few dozen. A file far beyond that is damaged.
  static constexpr JsonLimits limits{256 << 10, 16384};

  /// Makes the file when there is none. What does not decode is left out.
  static AdData load(const Folder& documents);
  void save(const Folder& documents) const;

  /// Forgets views older than a day, and tells whether the rest leave room for another.
  bool within_limits(const std::string& placement, const PlacementLimits& limits, WallTime now);

  std::optional<WallTime> last_update;
  std::optional<WallTime> last_banner_update;
  std::optional<WallTime> last_suspend;  ///< Despite its name: the last interstitial let through.
  std::map<std::string, std::vector<WallTime>> views;  ///< By rewarded placement, oldest first.
};

}  // namespace nidrello::ads
