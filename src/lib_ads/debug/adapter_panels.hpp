#pragma once

#include "engine/display/group.hpp"
#include "lib_ads/adapters/plugin_adapter.hpp"
#include "lib_ads/house/house_adapter.hpp"

namespace nidrello::ads {

/// One network's test ids.
struct TestParams {
  std::optional<InitParams> init_params;
  std::optional<AdUnit> banner_params, interstitial_params, video_params, rewarded_video_params;
  std::optional<AdUnit> native_ad_params, interstitial_params_2, rewarded_video_params_2;
};

/// By build target, then by network key. A developer hands it in; it may be empty.
using LibAdsSettingsTest = std::map<Target, std::map<std::string, TestParams, std::less<>>>;

/// The adapter's test panel: buttons that drive it by hand, and report to the debug log.
Group& test(PluginAdapter& adapter, Group& parent, const LibAdsSettingsTest& settings = {},
            Vec2 position = {});
Group& test(HouseAdapter& adapter, Group& parent, const LibAdsSettingsTest& settings = {},
            Vec2 position = {});

}  // namespace nidrello::ads
