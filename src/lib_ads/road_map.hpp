#pragma once

#include "lib_ads/waterfall.hpp"

namespace nidrello::ads {

/// The waterfalls. `video` is the rewarded one; skippable videos count as interstitials.
enum class AdType { banner, interstitial, video, panel };

std::string_view name_of(AdType type);

/// A network that has hooks.
struct ProviderEntry {
  std::string provider;
  InitParams init_params;
  AdAdapter* lib = nullptr;
  bool initialized = false;
};

/// What the mediation settings come to in this build.
struct RoadMap {
  RoadMap() = default;
  RoadMap(const MediationSettings& settings, const Settings& build);

  Waterfall* find(AdType type);
  const ProviderEntry* provider(std::string_view key) const;
  Json describe() const;

  std::vector<std::string> hook_names;
  bool interstitials_disabled = false;
  std::vector<ProviderEntry> providers_data;  ///< In the order of their first hooks.
  std::map<AdType, Waterfall> waterfalls;     ///< Only those with hooks.

 private:
  bool keeps(const Hook& hook, const Settings& build) const;
  void enter_provider(const Hook& hook);
};

}  // namespace nidrello::ads
