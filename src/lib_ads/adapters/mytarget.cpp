/*
 * Describes a network whose interstitial and rewarded video need a sid to load, as its banner
 * does, and leaves all behaviour to a plain PluginAdapter.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_mytarget(AdUtils& utils) {
  using namespace arg;
  // No argument of init is needed, so the first init() is sent even without ids. The rewarded
  // video has no ready call because caches_readiness answers that question.
  Network network{
      .key = "mytarget",
      .event = "MyTargetEvent",
      .init = {"init", {consent, gdpr}},
      .banner = Serving{{"load_banner", {needs(sid), edge}}, {"show_banner"}},
      .interstitial = Serving{{"load_interstitial", {needs(sid)}}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video", {needs(sid)}}, {"show_video"}},
      .caches_readiness = true,
      .missing_lines = optional_banner_lines(),
      .answers = Answers::standard().with_banners(),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
