/*
 * Describes Avocarrot by its table alone: banners, interstitials and rewarded videos, each loaded
 * by a required `pid`, while init takes only the test mode.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_avocarrot(AdUtils& utils) {
  using namespace arg;
  // There is no plugin on iOS, as marked here. "show_video_error" is taken out of the common
  // words, so a lookup of it finds no row.
  Network network{
      .key = "avocarrot",
      .event = "AvocarrotEvent",
      .ios_plugin = false,
      .init = {"init", {test_mode}},
      .banner = Serving{{"load_banner", {needs(pid), edge, size}}, {"show_banner"}},
      .interstitial = Serving{{"load_interstitial", {needs(pid)}},
                              {"show_interstitial"},
                              Call{"is_interstitial_ready"}},
      .rewarded_video =
          Serving{{"load_video", {needs(pid)}}, {"show_video"}, Call{"is_video_ready"}},
      .answers = Answers::standard()
                     .with_banners()
                     .renamed(native_type::interstitial, "opened", "displayed")
                     .without(native_type::rewarded, "show_video_error"),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
