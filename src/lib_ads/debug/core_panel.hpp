#pragma once

#include "engine/display/group.hpp"
#include "lib_ads/lib_ads.hpp"

namespace nidrello::ads {

/// The mediation core's test panel: buttons that drive it by hand.
Group& test(LibAds& ads, Group& parent, Vec2 position = {});

}  // namespace nidrello::ads
