#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/screen.hpp"

namespace nidrello {

struct Settings;

/// The store or distributor that a build is made for.
enum class Target { vastrelo, play, amazon, itunes, windows };

std::optional<Target> parse_target(std::string_view name);
std::string_view target_name(Target target);

struct BuildOptions {
  Target target = Target::vastrelo;
  bool debug = false;

  /// "HOST:PORT", which stands for each of the maker's hosts.
  std::optional<std::string> host;

  /// Changes the target's settings before the game starts.
  std::function<void(Settings&)> adjust_settings;
};

/// The maker's servers. A release gives them their real names.
struct Hosts {
  std::string remote_config = "config.tovaki.example";
  std::string local_test_server = "dev.tovaki.example";
  std::string privacy = "privacy.tovaki.example";
  std::string cross_promotion = "games.tovaki.example";
  std::string ad_settings = "ads.tovaki.example";
  std::string house_ads = "xp.tovaki.example";
};

/// The app's accounts at the ad networks. These are made up; a release gives its own.
struct AdAccounts {
  std::string house_ad_id = "42";
  std::string admob_app_id = "ca-app-pub-0000000000000000~0000000001";
  std::string admob_interstitial_id = "ca-app-pub-0000000000000000/0000000002";
  std::string chartboost_app_id = "00000000000000000000c0de";
  std::string chartboost_signature = "000000000000000000000000000000000000c0de";
  std::string inmobi_account_id = "000000000000000000000000000000a1";
  std::string mobvista_app_key = "000000000000000000000000000000a2";

  /// The maker's own devices, on which the networks show test ads.
  std::vector<std::string> play_test_devices, itunes_test_devices;

  // For the test panels
  std::string appodeal_test_key = "0000000000000000000000000000000000000000000000a3";
  std::string fyber_test_app_id = "10001";
  std::string fyber_test_token = "000000000000000000000000000000a4";
  std::string startapp_test_app_id = "100000001";
  std::array<std::string, 3> avocarrot_test_placements{"00000000-0000-4000-8000-0000000000b1",
                                                       "00000000-0000-4000-8000-0000000000b2",
                                                       "00000000-0000-4000-8000-0000000000b3"};
};

struct Reminder {
  std::string alert;
  int category = 1;
  int badge = 1;
  std::string custom_msg = "bar";
};

/// The switches, texts and file names of one build. Only `coins`, `rate_dialog` and
/// `more_tovaki_games` change during a run.
struct Settings {
  static Settings make(const BuildOptions& options, const DeviceInfo& device, const Screen& screen);

  // Identity
  Target target_platform = Target::vastrelo;
  std::string app_version = "1.33";
  std::string app_name = "Nidrello";
  std::string app_long_name = app_name;
  std::string sku = "com.tovaki.nidrello";
  std::string more_games_app_id = "nidrello";
  bool enterprise_build = true;  ///< The build carries the native plugins.
  bool premium_version = false;

  // Addresses
  Hosts hosts;
  std::string network_mode = "https://";
  std::string android_url = "https://android-store.example/store/apps/details?id=" + sku;
  std::string ios_url = "https://ios-store.example/app/nidrello";
  std::string amazon_url = "https://amazon-store.example/dp/nidrello";
  std::string short_android_url = android_url;
  std::string short_ios_url = ios_url;
  std::string short_amazon_url = amazon_url;
  std::string review_url;
  std::string short_url;
  std::string app_url = "https://www.tovaki.example";
  std::string privacy_url = "https://www.tovaki.example/privacy-policy.shtml";

  // The design area, in portrait terms
  float design_game_width = 360;
  float design_game_height = 704;
  std::string orientation = "landscape";

  // Ads
  bool show_ads = false;
  bool ads_free = true;
  bool force_show_rewarded = false;
  std::optional<std::string> ads_provider_mode;  ///< "config", "fyber" or "appodeal".
  float ads_offset = 0;
  bool banners_disabled = true;
  bool nativeutils_disabled = false;
  bool hide_crosspromo = false;
  bool hide_gdpr_notice = false;
  bool hide_privacy_button = false;
  bool child_directed = true;
  bool dff = false;
  bool coppa = false;
  bool show_ad_loading_screen = false;
  bool force_simulated_ads = false;
  bool ads_test_mode = false;
  bool lib_ads_logging_disabled = false;
  bool gdpr_request = false;  ///< These two count in debug builds only.
  bool gdpr_consent = false;
  int change_scene_max_counter = 7;
  Duration preload_time_banner = 1s;
  Duration preload_time_interstitial = 17s;
  Duration preload_time_video = 20s;
  Duration preload_time_panel = 5s;
  AdAccounts ad_accounts;
  std::string amazon_ads_app_id;

  // Services
  bool push_notifications = true;
  std::vector<Reminder> notifications;
  bool disable_remote_config = false;
  bool use_device_language = false;
  int default_language = 1;
  bool game_services_enabled = false;
  bool parental_gate = false;
  bool more_tovaki_games = false;
  bool coins = false;
  int lib_system_ui_min_api = 19;
  std::string gamethrive_appid;
  std::string google_project_number;

  // Analytics
  bool google_analytics = false;
  std::string ga_id;
  bool google_firebase = false;
  std::string gameanalytics_game_key;
  std::string gameanalytics_secret_key;
  bool ios_use_vendor_identifier_for_gameanalytics = false;

  // The rate dialog
  bool rate_dialog = false;
  std::chrono::days rate_after_days{1};
  std::optional<std::chrono::seconds> rate_after_first_run = 600s;
  std::string rate_dialog_title = "Rate " + app_name;
  std::string rate_dialog_message = "If you enjoy using " + app_name +
                                    ", would you mind taking a moment to rate it? It wouldn't take "
                                    "more than a minute. Thanks for your support!";

  // Files and sharing
  std::string session_data_file = "session.dat";
  std::string credits_data_file = "credits.dat";
  std::string minigame_data_file = "minigame.dat";
  std::string attachment_filename = "image.jpg";
  std::string email_subject = app_name;
  std::string email_message = "iPad and iPhone game download URL:\n" + ios_url +
                              "\n\nAndroid game download URL:\n" + android_url +
                              "\n\nAmazon Kindle Fire game download URL:\n" + amazon_url;
  std::string gallery_save_message = "Image was saved to Photo library";

  // For developers
  bool debug = false;
  bool debug_osd = false;
  bool simulate_ads = false;
  bool fast_forward = false;
  bool animations_demo = false;
  bool allow_pitch = false;
};

}  // namespace nidrello
