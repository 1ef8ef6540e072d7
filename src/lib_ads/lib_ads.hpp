#pragma once

#include <set>

#include "core/ads_port.hpp"
#include "engine/display/image.hpp"
#include "engine/ports/network.hpp"
#include "lib_ads/ad_data.hpp"
#include "lib_ads/ad_utils.hpp"
#include "lib_ads/house_banner.hpp"
#include "lib_ads/road_map.hpp"

namespace nidrello::ads {

class SimulatedAds;

/// Event: how the library's start came out.
struct LibAdsEvent {
  bool initialized = false;
  std::string info;  ///< Why not: "ads_disabled", "is_simulator" or "no_provider_mode".
};

/// Event: a rewarded video has loaded or not (`preload`), or has earned its reward or not
/// (`playback_ended`).
struct RewardedVideoEvent {
  AdAction action;
  bool success;
};

/// Event.
struct InterstitialClose {};

/// Event, which only the debug log hears of.
struct AdsResponse {
  std::string text;
};

/// What a developer may change in a debug build.
struct DebugParams {
  std::optional<std::string> download_settings_url;
  bool get_remote_settings_disabled = false;
  bool skip_simulator_check = false;
  std::optional<Duration> interstitial_preload_after_time, video_preload_after_time;
  std::optional<Duration> min_time_between_ads;
  std::optional<int> change_scene_max_counter;
};

/// The mediation core: it decides which network serves which ad, in which order and how often. It
/// starts itself five seconds after it is made, and stops there when the build has no ads.
///
/// Its start and settings are in lib_ads.cpp, interstitials and videos in full_screen.cpp, banners
/// and the panel in banners.cpp.
class LibAds final : public Owner, public AdsPort {
 public:
  explicit LibAds(Game& game);
  ~LibAds() override;

  // Start and settings

  void init();
  void get_remote_settings();
  void on_settings_updated();
  bool ad_unit_enabled(AdType type);

  /// Replaces the type's one timer; with no delay it only cancels.
  void set_preload_timer(AdType type, std::optional<Duration> delay = {});

  // Interstitials

  void preload_interstitial() { preload(AdType::interstitial); }
  bool is_interstitial_available();

  /// True when a network was asked to show one. `force` skips the rule of how often.
  bool show_interstitial(std::string_view hook_name, bool force = false,
                         bool no_panel_next = false) override;

  /// Offers an interstitial at every few calls.
  bool change_scene(std::string_view hook_name);

  // Rewarded videos

  void preload_video() { preload(AdType::video); }
  bool is_video_ready(const std::string& placement = {}, bool check_only = false);
  bool check_is_video_ready(const std::string& placement) {
    return is_video_ready(placement, true);
  }

  /// The outcome comes as a `RewardedVideoEvent`.
  void show_video(const std::string& placement = {});

  // Banners and the panel. With `keep`, a call leaves alone whether they are to stay hidden.

  bool show_banner(bool next = false, bool keep = false) override;
  void hide_banner(bool destroy = false, bool keep = false) override;
  void show_admob_banner(bool on);
  void show_tovaki_banner(bool show);
  void preload_panel(bool next = false);
  bool show_panel(bool hide = false, bool keep = false);
  void hide_panel(bool keep = false);
  bool load_kidoz_panel(bool hide = false, bool keep = false) { return show_panel(hide, keep); }
  void hide_kidoz_panel(bool keep = false) { hide_panel(keep); }

  bool keep_banner_hidden = false;
  bool tovaki_banner_disabled = true;

  // Around a full-screen ad

  void show_ad_loading_screen(bool show, bool force = false);
  void on_ios_ads_event(bool ad_ended);

  // For developers

  void set_debug_params(const DebugParams& params);
  void reset_times();
  const RoadMap& road_map() const { return road_map_; }
  AdUtils& utils() { return utils_; }
  SimulatedAds& simulated_ads();

 private:
  const Settings& build() const { return utils_.settings(); }
  void note(std::string_view line) const { utils_.note("LIB_ADS_V2", line); }
  bool simulated() const { return build().debug && build().force_simulated_ads; }
  bool has_ads_for(AdType type) const;
  bool can_serve(AdType type) const;
  AdAdapter* adapter_for(const std::string& key);

  /// The hook's adapter, when its network is ready and serves the hook's kind.
  AdAdapter* server_of(const Hook& hook) const;
  Waterfall::Conditions conditions() const;
  void save_data() const;

  void obtain_advertising_id();
  void start();
  void load_settings();
  bool download_due() const;
  void on_settings_response(const HttpResponse& response);
  Duration init_providers();
  void cancel_all_timers();
  void on_system_event(SystemEvent event);
  void on_ad_event(const AdEvent& event);

  void preload(AdType type);
  bool accept_answer(AdType type, const AdEvent& event);
  void show_loaded(Waterfall& waterfall, AdAdapter& adapter);
  bool is_valid_hook_name(std::string_view name) const;
  bool should_show_interstitial(const Hook* hook);
  void on_interstitial_event(const AdEvent& event);
  void on_video_event(const AdEvent& event);
  void end_video(bool success);

  bool banners_on();
  bool banner_at_bottom();
  void show_banner_border(bool show, bool destroy = false);
  void on_banner_event(const AdEvent& event);
  void on_panel_event(const AdEvent& event);

  static constexpr Duration default_time_between_ads = 60s;
  static constexpr Duration restart_after_time = 45s;

  AdUtils utils_;
  DebugParams debug_;
  std::unique_ptr<SimulatedAds> simulated_ads_;
  std::map<std::string, std::unique_ptr<AdAdapter>> adapters_;
  MediationSettings settings_;
  AdData data_;
  RoadMap road_map_;
  HouseBanner house_banner_{utils_, data_};

  bool has_native_utils_;
  bool initialized_ = false;
  std::set<AdType> can_serve_ads_;
  std::map<AdType, Duration> preload_after_time_;
  std::map<AdType, Ticket> preload_timers_;
  Ticket settings_request_;
  Duration min_time_between_ads_ = default_time_between_ads;
  WallTime last_suspended_{};
  WallTime global_last_ad_shown_{};
  bool was_tried_before_ = false;
  bool rewarded_video_success_ = false;
  int change_scene_counter_ = 0;

  bool keep_panel_hidden_ = true;
  bool panel_disabled_on_next_show_ = false;
  Handle<Image> banner_bg_;
  Handle<Node> ad_loading_screen_;
};

}  // namespace nidrello::ads
