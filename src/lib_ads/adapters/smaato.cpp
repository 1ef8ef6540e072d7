/*
 * Describes a network without an iOS plugin that serves banners, interstitials, skippable and
 * rewarded videos, each loaded with both pid and sid, and builds a plain PluginAdapter from it.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_smaato(AdUtils& utils) {
  using namespace arg;
  // The shows take no ids. Interstitials and skippable videos go out unasked, while the rewarded
  // video waits for the flag that its last preload answer set.
  Network network{
      .key = "smaato",
      .event = "SmaatoEvent",
      .ios_plugin = false,
      .init = {"init", {needs(pid)}},
      .init_counts = Network::InitCounts::with_ids,
      .banner = Serving{{"load_banner", {needs(pid), needs(sid), edge, size}}, {"show_banner"}},
      .interstitial =
          Serving{{"load_interstitial", {needs(pid), needs(sid)}}, {"show_interstitial"}},
      .interstitial_video =
          Serving{{"load_skippable_video", {needs(pid), needs(sid)}}, {"show_skippable_video"}},
      .rewarded_video = Serving{{"load_video", {needs(pid), needs(sid)}}, {"show_video"}},
      .caches_readiness = true,
      .answers = Answers::standard().with_banners(),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
