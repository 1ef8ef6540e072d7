/*
 * Describes AppLovin by its table alone and leaves the work to the common adapter, with test mode
 * set by a separate call after init.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_applovin(AdUtils& utils) {
  using namespace arg;
  // The added "show_video_cancelled" takes the place of "show_video_aborted": it ends the
  // playback, and without success, as that field defaults to false.
  Network network{
      .key = "applovin",
      .event = "ApplovinEvent",
      .init = {"init", {consent, gdpr}},
      .after_init = {{"set_test_mode", {test_mode}}},
      .interstitial = Serving{{"load_interstitial", {sid}}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video", {sid}}, {"show_video"}, Call{"is_video_loaded"}},
      .logs_system_events = false,
      .answers = Answers::standard()
                     .renamed(native_type::interstitial, "opened", "displayed")
                     .without(native_type::rewarded, "show_video_aborted")
                     .with({{native_type::rewarded, "show_video_cancelled", "rewarded_cancelled",
                             AdAction::playback_ended}}),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
