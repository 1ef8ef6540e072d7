#pragma once

#include <set>

#include "lib_ads/ad_adapter.hpp"
#include "lib_ads/ad_utils.hpp"

namespace nidrello::ads {

/// Fake networks and fake full-screen ads, for trying the library where there are no plugins.
class SimulatedAds : public Owner {
 public:
  explicit SimulatedAds(AdUtils& utils) : Owner(utils.engine()), utils_(utils) {}

  /// An adapter whose every load succeeds after two seconds.
  std::unique_ptr<AdAdapter> get_lib_ads_simulated_plugin(std::string provider = "SimulatedAds");

  /// Has the core's rewarded videos come from here, with no network at all; or ends that. False
  /// outside a debug build. Away from the simulator it needs `force`.
  bool load_simulated_ads(bool force = false, bool on = true);
  bool loaded() const { return loaded_; }

  void preload(AdKind kind, bool success = true, Duration delay = 2s,
               const std::string& provider = {});
  bool ready(AdKind kind) const { return ready_.contains(kind); }
  void show(AdKind kind, const std::string& provider = {});
  void note(std::string_view line) const { utils_.note("SIMULATED_ADS", line); }

 private:
  void finish(AdKind kind, bool success);

  AdUtils& utils_;
  std::set<AdKind> ready_;
  bool loaded_ = false;
};

}  // namespace nidrello::ads
