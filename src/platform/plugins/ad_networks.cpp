/*
 * Plays the part of ad plugins by answering calls from a table of each network's event name and
 * words. A call is matched to its network, packed into a request and served at once: a load fills
 * a slot, a show empties it, and both raise events in that network's wording. Slots are kept per
 * network and ad type, and fill decides whether there are ads to be had.
 */
#include "platform/plugins/ad_networks.hpp"

#include <algorithm>

#include "engine/io/json.hpp"

namespace nidrello {

/// A network's event name, and its words where they are not the common ones.
struct AdNetworks::Voice {
  std::string_view key;
  std::string_view event;  // Empty: it reports to the listener given to its `init`.
  std::string_view opened = "opened";
  std::string_view closed = "closed";
  std::string_view no_ads = "noads";
  std::string_view started = "show_video_started";
  std::string_view finished = "show_video_finished";
  bool loads_by_itself = false;

  static const Voice* of(std::string_view key) {
    // Words left out of a row keep the defaults above.
    static constexpr Voice voices[] = {
        {"adcolony", "AdColonyEvent"},
        {"admob", "AdmobEvent"},
        {"applovin", "ApplovinEvent", "displayed"},
        {"appodeal", "", "displayed", "closed", "failed", "playbackBegan", "playbackEnded", true},
        {"avocarrot", "AvocarrotEvent", "displayed"},
        {"chartboost", "ChartboostEvent"},
        {"fyber", "FyberEvent", "displayed", "show_interstitial_closed"},
        {"inmobi", "InMobiEvent"},
        {.key = "ironsource",
         .event = "IronsourceEvent",
         .started = "opened",
         .loads_by_itself = true},
        {"kidoz", "KidozEvent", "displayed", "closed", "failed", "displayed", "reward"},
        {"mobvista", "MobvistaEvent"},
        {"mytarget", "MyTargetEvent"},
        {"onemobile", "OnemobileEvent"},
        {"smaato", "SmaatoEvent"},
        {"startapp", "StartAppEvent"},
        {"superawesome", "SuperawesomeEvent", "displayed"},
        {"unityads", "UnityAdsEvent", "displayed", "finished"},
        {"vungle", "VungleEvent"},
    };
    const auto* found = std::ranges::find(voices, key, &Voice::key);
    // Points into a static table, so a request can hold a reference to it.
    return found == std::end(voices) ? nullptr : found;
  }

  // Finds the network from the plugin's name, or for a bridge from the operation. A bridge asked
  // with an empty operation counts as fyber.
  static const Voice* of(std::string_view plugin, std::string_view operation) {
    constexpr std::string_view family = "plugin.tovaki.lib_ads.";
    if (plugin == "plugin.appodeal") return of("appodeal");
    // What follows the prefix is the key: a name ending in lib_ads.vungle gives vungle.
    if (plugin.starts_with(family)) return of(plugin.substr(family.size()));
    if (!is_bridge(plugin)) return nullptr;
    if (operation == "Admob") return of("admob");
    if (operation == "Chartboost") return of("chartboost");
    return operation == "Fyber" || operation.empty() ? of("fyber") : nullptr;
  }

  static bool is_bridge(std::string_view plugin) {
    return plugin == "lib_tovaki_win" || plugin == "tovakiLib";
  }
};

// Holds views and references to the caller's arguments, so it must not outlive the call.
struct AdNetworks::Request {
  std::string_view plugin;
  const Voice& voice;
  std::string operation;
  const Json& args;

  bool mentions(std::string_view word) const { return operation.find(word) != std::string::npos; }

  std::string type() const {
    // Networks with a listener name the type in their first argument; for the others it is read
    // from the operation.
    if (voice.event.empty() && !args.empty()) return as_text(args[0]).value_or("");
    if (mentions("banner")) return "banner";
    if (mentions("native_ad")) return "native_ad";
    // Leaving off the first letter matches both video and Video. So show_rewarded_video is a
    // rewardedVideo, while show_skippable_video is an interstitial.
    return mentions("ideo") && !mentions("skippable") ? "rewardedVideo" : "interstitial";
  }

  std::string slot() const { return std::string{voice.key} + " " + type(); }
};

bool AdNetworks::offers(std::string_view plugin, std::string_view operation) const {
  return Voice::of(plugin, operation) && !withheld.contains(operation);
}

Json AdNetworks::call(std::string_view plugin, std::string_view operation, const Json& args) {
  // A plugin that is not there answers nothing, as a missing native side would.
  const Voice* voice = Voice::of(plugin, operation);
  if (!voice) return nullptr;
  // A bridge's operation names the network, and its first argument what to do.
  const bool bridged = Voice::is_bridge(plugin) && !args.empty();
  // For a bridge, operation Chartboost with first argument load_interstitial becomes
  // load_interstitial in chartboost's voice.
  return serve(
      {plugin, *voice, bridged ? as_text(args[0]).value_or("") : std::string{operation}, args});
}

Json AdNetworks::serve(const Request& request) {
  const std::string& operation = request.operation;
  const Json& args = request.args;
  if (operation == "get_gdpr_status") return gdpr_status_;
  if (operation == "set_gdpr_status") gdpr_status_ = args.at(0).get<int>();
  if (operation == "init" && request.voice.event.empty()) listener_ = args.at(0).at("listener");
  if (operation.starts_with("load") || operation == "create_banner") load(request);
  if (operation.starts_with("show")) show(request);
  // Only questions such as is_loaded go on from here; the other operations answer through events,
  // if at all.
  if (!operation.starts_with("is")) return nullptr;

  const bool ready = request.voice.loads_by_itself ? fill : loaded_.contains(request.slot());
  // A question with a callback in its last argument gets its result through an event, and the call
  // itself returns null. Without one, the result is returned directly.
  if (args.empty() || !args.back().contains("callback")) return ready;
  raise(request.plugin, "callback", {{"callback", args.back()["callback"]}, {"result", ready}});
  return nullptr;
}

void AdNetworks::load(const Request& request) {
  if (fill) loaded_.insert(request.slot());
  say(request, fill ? "loaded" : request.voice.no_ads);
}

void AdNetworks::show(const Request& request) {
  const Voice& voice = request.voice;
  if (request.type() == "banner") return;
  // One load pays for one show: a second show without a new load raises nothing. Networks that
  // load by themselves need no load as long as fill is set.
  if (loaded_.erase(request.slot()) == 0 && !(voice.loads_by_itself && fill)) return;
  const bool rewarded = request.type() == "rewardedVideo";
  // The ad opens and closes within the same call. For unityads, an interstitial says displayed and
  // then finished.
  say(request, rewarded ? voice.started : voice.opened);
  say(request, rewarded ? voice.finished : voice.closed);
}

void AdNetworks::say(const Request& request, std::string_view status) {
  const Voice& voice = request.voice;
  Json answer{{"type", request.type()}};
  if (voice.event.empty()) {
    answer["phase"] = status;
  } else {
    answer.update({{"name", voice.event}, {"provider", voice.key}, {"status", status}});
  }
  // Compared with the network's own word, since some say failed instead of noads.
  if (status == voice.no_ads) answer[voice.event.empty() ? "response" : "info"] = "no fill";
  // Networks without an event name are answered at the listener that init stored.
  raise(request.plugin, voice.event.empty() ? listener_ : voice.event, answer);
}

}  // namespace nidrello
