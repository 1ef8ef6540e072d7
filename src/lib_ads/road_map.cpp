/*
 * Builds the waterfalls and the list of networks to start from the mediation settings. Each hook
 * first gets its current network key, then must pass the build's rules; one that does adds its ids
 * to its network's entry and, if its kind is known, joins the waterfall of its type. These
 * decisions rest on the plain hook, while the waterfall receives the completed one.
 */
#include "lib_ads/road_map.hpp"

#include <algorithm>

#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

std::optional<AdType> type_of(const Hook& hook) {
  if (hook.ty == AdKind::banner) return AdType::banner;
  if (hook.ty == AdKind::interstitial || hook.ty == AdKind::interstitial_video)
    return AdType::interstitial;
  if (hook.ty == AdKind::rewarded_video) return AdType::video;
  if (hook.ty == AdKind::panel) return AdType::panel;
  return std::nullopt;
}

// The server still sends the keys that older versions of the app know. The hook's network and type
// are those of the list, whatever its `par` holds.
Hook with_current_key(Hook hook, const Hook& listed) {
  hook.p = listed.p;
  hook.ty = listed.ty;
  if (hook.p == "mobvista" || hook.p == "superawesome") {
    hook.p += "_disabled";
  } else if (hook.p == "mobvista3" || hook.p == "superawesome2") {
    // Drops the digit, so "superawesome2" becomes "superawesome". This has to stay in the same
    // else chain as the test above, or the shortened key would be disabled in turn.
    hook.p.pop_back();
  } else if (hook.p == "chartboost" && !listed.tid.value_or("").empty()) {
    hook.p = "tovaki";
    hook.pid = hook.sid = listed.tid;
  }
  return hook;
}

}  // namespace

std::string_view name_of(AdType type) {
  constexpr std::string_view names[] = {"banner", "interstitial", "video", "panel"};
  // The names must stand in the order of AdType, whose value is the index.
  return names[static_cast<int>(type)];
}

// `interstitials_disabled` reads `hook_names`, so that member must stay declared before it.
// Without ads the names are empty, which turns interstitials off too.
RoadMap::RoadMap(const MediationSettings& settings, const Settings& build)
    : hook_names(build.show_ads ? settings.hook_names : std::vector<std::string>{}),
      interstitials_disabled(hook_names.empty()) {
  std::map<AdType, std::vector<Hook>> hooks;
  for (const auto& [own, completed] : settings.hooks) {
    const Hook listed = with_current_key(own, own);
    if (!keeps(listed, build)) continue;
    enter_provider(listed);
    if (const auto type = type_of(listed)) hooks[*type].push_back(with_current_key(completed, own));
  }
  for (auto& [type, list] : hooks) waterfalls.emplace(type, std::move(list));
}

// With ads off, only rewarded videos can stay, and only if the build forces them.
bool RoadMap::keeps(const Hook& hook, const Settings& build) const {
  const auto type = type_of(hook);
  return std::ranges::count(provider_list(build), hook.p) > 0 &&
         !(build.banners_disabled && type == AdType::banner) &&
         !(interstitials_disabled && type == AdType::interstitial) &&
         (build.show_ads || (build.force_show_rewarded && type == AdType::video));
}

void RoadMap::enter_provider(const Hook& hook) {
  const InitParams ids{{hook.pid, hook.sid, hook.tid}};
  auto entry = std::ranges::find(providers_data, hook.p, &ProviderEntry::provider);
  // A new entry goes at the end, which keeps the order of first hooks. The iterator is taken anew
  // because the insertion may move the vector's storage.
  if (entry == providers_data.end()) entry = providers_data.insert(entry, {hook.p, ids});

  InitParams& params = entry->init_params;
  if (hook.p == "admob" && hook.ty == AdKind::interstitial) params = ids;
  if (hook.ty) params.kinds.push_back(*hook.ty);
  if (hook.p == "adcolony" || hook.p == "vungle") {
    // The list exists from the network's first hook on, even if no hook has a `sid`.
    if (!params.sid_list) params.sid_list.emplace();
    if (hook.sid) params.sid_list->push_back(*hook.sid);
  }
}

Waterfall* RoadMap::find(AdType type) {
  const auto found = waterfalls.find(type);
  return found == waterfalls.end() ? nullptr : &found->second;
}

// The pointer is good only until `providers_data` changes; null means that no kept hook uses the
// network.
const ProviderEntry* RoadMap::provider(std::string_view key) const {
  const auto found = std::ranges::find(providers_data, key, &ProviderEntry::provider);
  return found == providers_data.end() ? nullptr : &*found;
}

// For the debug log, so without the accounts' ids.
Json RoadMap::describe() const {
  Json description = Json::object();
  for (const auto& [type, waterfall] : waterfalls) {
    for (const Hook& hook : waterfall.hooks()) {
      // Indexing creates a null for a new type, and push_back turns that into an array.
      description[name_of(type)].push_back({{"p", hook.p},
                                            {"pr", hook.pr},
                                            {"cap", hook.cap},
                                            {"displayed", hook.displayed},
                                            {"success", hook.success}});
    }
  }
  return description;
}

}  // namespace nidrello::ads
