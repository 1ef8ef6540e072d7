/*
 * Describes a network without an iOS plugin whose pid is needed by init alone, and builds a plain
 * PluginAdapter from it.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_startapp(AdUtils& utils) {
  using namespace arg;
  // Loads need no ids, so they are always sent. Only the rewarded video is asked for readiness
  // before a show.
  Network network{
      .key = "startapp",
      .event = "StartAppEvent",
      .ios_plugin = false,
      .init = {"init", {needs(pid)}},
      .banner = Serving{{"load_banner", {edge}}, {"show_banner"}},
      .interstitial = Serving{{"load_interstitial"}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video"}, {"show_video"}, Call{"is_video_loaded"}},
      .answers = Answers::standard().with_banners(),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
