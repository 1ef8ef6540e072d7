/*
 * Describes Mobvista by its table alone, with an app key taken from the settings and the `pid`
 * from the hooks, both sent at init.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

const Arg app_key{
    [](const CallSource& s) { return Json(s.utils.settings().ad_accounts.mobvista_app_key); }};

}  // namespace

std::unique_ptr<PluginAdapter> make_mobvista(AdUtils& utils) {
  using namespace arg;
  // Loads go by `sid`, but showing a rewarded video needs the `tid` too. Skippable videos are a
  // kind of their own, with separate calls from interstitials.
  Network network{
      .key = "mobvista",
      .event = "MobvistaEvent",
      .dump_title = "MOBVISTA NATIVE",
      .init = {"init", {needs(pid), app_key, consent, gdpr}},
      .interstitial = Serving{{"load_interstitial", {needs(sid)}}, {"show_interstitial"}},
      .interstitial_video =
          Serving{{"load_skippable_video", {needs(sid)}}, {"show_skippable_video"}},
      .rewarded_video = Serving{{"load_video", {needs(sid)}},
                                {"show_video", {needs(tid), needs(sid)}},
                                Call{"is_video_loaded", {needs(sid)}}},
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
