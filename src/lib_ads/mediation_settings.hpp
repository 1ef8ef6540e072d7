#pragma once

#include <map>

#include "core/settings.hpp"
#include "engine/io/json_fwd.hpp"
#include "lib_ads/ad_adapter.hpp"

namespace nidrello::ads {

/// The settings' answer, and the copy kept of it. A real one holds a few hooks for each store, and
/// the embedded default two: this holds a list of all the hooks that are read, each with its every
/// field, twice over, and parses in a few milliseconds.
inline constexpr JsonLimits settings_limits{256 << 10, 16384};

/// The record in a hook's `par`: its banner members and a few placements' limits.
inline constexpr JsonLimits par_limits{2 << 10, 64};

struct PlacementLimits {
  std::optional<double> shows_per_day, shows_per_hour;
};

/// One ad unit of the mediation settings, and how it has fared in this run.
struct Hook : AdUnit {
  std::string p;  ///< The network's key.
  std::optional<AdKind> ty;
  double pr = 0;     ///< Priority, lowest first.
  bool s = false;    ///< May show the first interstitial of a run.
  double cap = 1;    ///< Shows in one pass.
  double mid = 0;    ///< Hooks with the same one, other than 0, share their count of shows.
  bool fpe = false;  ///< Waits its turn while its network showed the last ad.
  std::map<std::string, PlacementLimits, std::less<>> limits;

  int displayed = 0;
  bool success = false;
  std::optional<WallTime> last_try;

  bool capped() const { return displayed >= cap; }
};

/// A hook of the list as it stands, and as the members of its `par` complete it. Which hooks serve,
/// and with which ids their networks start, is decided on the first.
struct ListedHook {
  Hook own;
  Hook completed;
};

/// The mediation settings, as far as they concern this app in this store.
struct MediationSettings {
  /// `record` may hold anything at all.
  static MediationSettings read(const Json& record, const Settings& build);

  /// What serves until a download has brought better.
  static MediationSettings embedded(const Settings& build);

  bool valid = false;
  bool eu = false;
  double update_hours = 0;
  double time_between_ads = 0;
  std::vector<std::string> hook_names;
  std::string version = "0";
  std::vector<ListedHook> hooks;
};

/// Valid settings with the priority of each of the store's hooks as a number, as they are kept.
Json with_numeric_priorities(Json record, const Settings& build);

/// The keys of the networks that the build carries.
std::vector<std::string_view> provider_list(const Settings& build);

}  // namespace nidrello::ads
