#pragma once

#include "lib_ads/adapters/plugin_adapter.hpp"

namespace nidrello::ads {

/// The adapter of the network with this key; none when there is no such network.
std::unique_ptr<PluginAdapter> make_adapter(std::string_view key, AdUtils& utils);

using AdapterMaker = std::unique_ptr<PluginAdapter>(AdUtils&);

// Each is the file of that name in this folder.
AdapterMaker make_adcolony, make_admob, make_applovin, make_appodeal, make_avocarrot,
    make_chartboost, make_fyber, make_inmobi, make_ironsource, make_kidoz, make_mobvista,
    make_mytarget, make_onemobile, make_smaato, make_startapp, make_superawesome, make_unityads,
    make_vungle;

}  // namespace nidrello::ads
