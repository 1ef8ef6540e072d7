/*
 * Serves InMobi with an account id from the settings rather than from the ad hooks, so init
 * requires none of their ids. The class only logs the privacy flag before the common start, in the
 * same numeric form in which it is sent.
 */
#include <fmt/core.h>

#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

const Arg account{
    [](const CallSource& s) { return Json(s.utils.settings().ad_accounts.inmobi_account_id); }};
// Sent as 1 or 0, not as a boolean, in place of the common `gdpr` argument.
const Arg gdpr_number{[](const CallSource& s) { return Json(s.utils.gdpr_request ? 1 : 0); }};

class InMobi : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

 private:
  void start(const InitParams& params) override {
    note(fmt::format("gdpr: {}", utils().gdpr_request ? 1 : 0));
    PluginAdapter::start(params);
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_inmobi(AdUtils& utils) {
  using namespace arg;
  // Interstitials and videos need the `pid` again when shown, not only when loaded.
  Network network{
      .key = "inmobi",
      .event = "InMobiEvent",
      .init = {"init", {account, consent, gdpr_number}},
      .banner = Serving{{"load_banner", {needs(pid), edge}}, {"show_banner"}},
      .interstitial =
          Serving{{"load_interstitial", {needs(pid)}}, {"show_interstitial", {needs(pid)}}},
      .rewarded_video = Serving{{"load_video", {needs(pid)}},
                                {"show_video", {needs(pid)}},
                                Call{"is_video_loaded", {needs(pid)}}},
      .missing_lines = optional_banner_lines(),
      .answers = Answers::standard().with_banners(),
  };
  return std::make_unique<InMobi>(utils, std::move(network));
}

}  // namespace nidrello::ads
