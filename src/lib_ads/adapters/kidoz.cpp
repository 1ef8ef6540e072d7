/*
 * Adapts Kidoz with a complete word list of its own instead of the standard one, covering banners
 * and panels as well as interstitials and rewarded videos. The class changes one thing: any answer
 * that reaches it is taken as its own, whatever provider it names.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

using namespace native_type;
using enum AdAction;

// As the provider is not compared, answers handed to this adapter must really come from this
// network.
class Kidoz : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

 private:
  // Its answers need not name their provider.
  bool is_own(const Json& /*answer*/) const override { return true; }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_kidoz(AdUtils& utils) {
  using namespace arg;
  // For a rewarded video, "reward" ends the playback with success, while "closed" is a separate
  // action that says nothing of a reward. "displayed" and "closed" serve several types, so a word
  // has meaning only together with its type.
  Network network{
      .key = "kidoz",
      .event = "KidozEvent",
      .init = {"init", {needs(pid), needs(sid)}},
      .interstitial = Serving{{"load_interstitial"}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video"}, {"show_video"}, Call{"is_video_loaded"}},
      .logs_system_events = false,
      .init_logged = Network::Logged::with_ids,
      .answers =
          {
              {interstitial, "loaded", "interstitial_loaded", preload, true},
              {interstitial, "failed", "interstitial_noads", preload, false},
              {interstitial, "displayed", "interstitial_displayed", displayed},
              {interstitial, "closed", "interstitial_closed", closed},
              {rewarded, "loaded", "rewarded_loaded", preload, true},
              {rewarded, "failed", "rewarded_noads", preload, false},
              {rewarded, "displayed", "rewarded_displayed", displayed},
              {rewarded, "reward", "rewarded_finished", playback_ended, true},
              {rewarded, "closed", "rewarded_closed", closed},
              {banner, "loaded", "banner_loaded", show, true},
              {banner, "failed", "banner_noads", show, false},
              {panel, "loaded", "panel_loaded", preload, true},
              {panel, "failed", "panel_noads", preload, false},
              {panel, "displayed", "panel_displayed", displayed},
              {panel, "closed", "panel_closed", closed},
          },
  };
  return std::make_unique<Kidoz>(utils, std::move(network));
}

}  // namespace nidrello::ads
