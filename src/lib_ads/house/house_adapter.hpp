#pragma once

#include "lib_ads/ad_adapter.hpp"
#include "lib_ads/house/creative_request.hpp"

namespace nidrello::ads {

/// Event: the outcome of a call of the house network's `init`.
struct HouseInitEvent {
  bool success;
  std::string adid, aaid, app_id, info;
};

/// The maker's own network, "tovaki": full-screen ads for the maker's other apps.
class HouseAdapter : public AdAdapter {
 public:
  static constexpr const char* key = "tovaki";

  explicit HouseAdapter(AdUtils& utils) : AdAdapter(utils.engine()), utils_(utils) {}

  void init(const InitParams& params) override;
  bool serves(AdKind kind) const override { return kind == AdKind::interstitial; }
  void load(AdKind kind, const AdUnit& hook) override;
  void show(AdKind kind, const AdUnit& hook) override;
  void on_system_event(SystemEvent event) override;

  bool is_interstitial_loaded();
  AdUtils& utils() const { return utils_; }
  void note(std::string_view line) const { utils_.note("LIB_ADS_TOVAKI", line); }

 private:
  bool ready() const { return interstitial_ && interstitial_->is_ready(); }

  /// Why the network cannot start; empty when it has.
  std::string start();
  void check_referrer();
  void on_ads_request(const TovakiAdsEvent& event);
  void answer(AdAction action, bool success = false, std::optional<std::string> info = {});

  AdUtils& utils_;
  HouseEndpoint endpoint_{utils_};
  bool initialized_ = false;
  std::optional<CreativeRequest> interstitial_;
};

}  // namespace nidrello::ads
