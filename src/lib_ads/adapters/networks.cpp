/*
 * Finds the maker for a network key by an exact, case-sensitive scan and builds that one adapter;
 * an unknown key gives null, which callers must expect.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_adapter(std::string_view key, AdUtils& utils) {
  // Holds only literals and function pointers, so no adapter exists until its row matches. A new
  // network needs a row here besides its declaration in the header.
  constexpr std::pair<std::string_view, AdapterMaker*> makers[] = {
      {"adcolony", make_adcolony},     {"admob", make_admob},
      {"applovin", make_applovin},     {"appodeal", make_appodeal},
      {"avocarrot", make_avocarrot},   {"chartboost", make_chartboost},
      {"fyber", make_fyber},           {"inmobi", make_inmobi},
      {"ironsource", make_ironsource}, {"kidoz", make_kidoz},
      {"mobvista", make_mobvista},     {"mytarget", make_mytarget},
      {"onemobile", make_onemobile},   {"smaato", make_smaato},
      {"startapp", make_startapp},     {"superawesome", make_superawesome},
      {"unityads", make_unityads},     {"vungle", make_vungle},
  };
  for (const auto& [name, make] : makers) {
    if (name == key) return make(utils);
  }
  return nullptr;
}

}  // namespace nidrello::ads
