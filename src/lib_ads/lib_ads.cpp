#include "lib_ads/lib_ads.hpp"

#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/debug/simulated_ads.hpp"
#include "lib_ads/house/house_adapter.hpp"

namespace nidrello::ads {
namespace {

constexpr const char* settings_file = "lib_ads_settings.json";
constexpr const char* native_utils = "plugin.tovaki.nativeutils";

}  // namespace

LibAds::LibAds(Game& game)
    : Owner(game.engine),
      utils_(game),
      has_native_utils_(build().enterprise_build && !build().nativeutils_disabled &&
                        engine().device().info().kind != DeviceKind::simulator &&
                        engine().plugins().offers(native_utils)),
      preload_after_time_{{AdType::banner, build().preload_time_banner},
                          {AdType::interstitial, build().preload_time_interstitial},
                          {AdType::video, build().preload_time_video},
                          {AdType::panel, build().preload_time_panel}} {
  if (has_native_utils_)
    engine().plugins().call(native_utils, "SetDebugMode", Json::array({build().debug}));
  if (build().debug) utils_.dump(provider_list(build()), "PROVIDERS:");
  listen<AdEvent>([this](const AdEvent& event) { on_ad_event(event); });
  listen<AdsResponse>([this](const AdsResponse& response) { note(response.text); });
  // The game's first seconds are its own.
  after("autoinit_timer", 5s, [this] { init(); });
  after(5s, [this] { listen<SystemEvent>([this](SystemEvent event) { on_system_event(event); }); });
}

LibAds::~LibAds() = default;

// Start

void LibAds::init() {
  const auto disabled = [this](const char* why) { engine().dispatch(LibAdsEvent{false, why}); };
  if (!has_ads_for(AdType::video)) return void(disabled("ads_disabled"));
  if (engine().device().info().kind == DeviceKind::simulator && !simulated() &&
      !debug_.skip_simulator_check) {
    engine().log("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
    return void(disabled("is_simulator"));
  }
  if (!build().ads_provider_mode) return void(disabled("no_provider_mode"));
  if (!std::exchange(initialized_, true)) obtain_advertising_id();
}

void LibAds::obtain_advertising_id() {
  if (utils_.load_adid() || !has_native_utils_) return start();

  engine().plugins().call(native_utils, "requestAdvertisingId_async");
  every("check_adid_timer", 1s, [this, polls_left = 10]() mutable {
    const auto ask = [this](const char* operation) {
      return as_text(engine().plugins().call(native_utils, operation));
    };
    const auto adid = ask("getStoredAdvertisingId");
    if (!adid && --polls_left > 0) return;
    if (const auto id = adid ? adid : ask("get_random_UUID")) utils_.save_adid(*id, !adid);
    start();
  });
}

void LibAds::start() {
  last_suspended_ = global_last_ad_shown_ = engine().wall_time();
  cancel_all_timers();
  can_serve_ads_.clear();
  data_ = AdData::load(engine().documents());
  load_settings();
  if (download_due()) {
    get_remote_settings();
  } else {
    on_settings_updated();
  }
}

void LibAds::cancel_all_timers() {
  for (const char* name : {"autoinit_timer", "check_adid_timer", "provider_init_timers"})
    cancel(name);
  for (const auto& [type, timer] : std::exchange(preload_timers_, {})) timer.cancel();
}

void LibAds::on_system_event(SystemEvent event) {
  for (const ProviderEntry& entry : road_map_.providers_data) {
    if (entry.lib) entry.lib->on_system_event(event);
  }
  if (event == SystemEvent::exit) cancel_all_timers();
  if (event == SystemEvent::suspend) last_suspended_ = engine().wall_time();

  const auto reinit_after_suspend_time = build().debug ? 600s : 3600s;
  if (event == SystemEvent::resume && has_ads_for(AdType::video) &&
      engine().wall_time() - last_suspended_ > reinit_after_suspend_time) {
    note("Too long in suspend - REINIT LIB_ADS_V2");
    cancel_all_timers();
    hide_banner(true, true);
    hide_panel(true);
    initialized_ = false;
    init();
  }
}

// Settings

void LibAds::load_settings() {
  const auto cached = read_json(engine().documents(), settings_file, settings_limits);
  settings_ = MediationSettings::read(cached.value_or(nullptr), build());
  if (!settings_.valid) settings_ = MediationSettings::embedded(build());
}

bool LibAds::download_due() const {
  if (debug_.get_remote_settings_disabled) return false;
  return build().debug || !data_.last_update ||
         abs(engine().wall_time() - *data_.last_update) >= settings_.update_hours * 1h;
}

void LibAds::get_remote_settings() {
  if (build().more_games_app_id.empty()) return;
  const DeviceInfo& device = engine().device().info();
  const std::string url = fmt::format(
      "{}?app={}&store={}&version={}&app_version={}&app_version_string={}&build={}{}&as={:d}",
      debug_.download_settings_url.value_or(build().network_mode + build().hosts.ad_settings +
                                            "/ads/get_settings_v3.php"),
      build().more_games_app_id, target_name(build().target_platform), settings_.version,
      build().app_version, device.app_version, device.engine_build,
      device.kind == DeviceKind::android ? fmt::format("&api={}", device.android_api) : "",
      utils_.game().session.coppa_is_false());
  settings_request_.cancel();
  settings_request_ = engine().http().get(
      *this, url, [this](const HttpResponse& response) { on_settings_response(response); },
      json_rules(settings_limits));
}

void LibAds::on_settings_response(const HttpResponse& response) {
  // An answer over its limits is one that does not decode, not a failed download.
  const auto refused = refusal_of(response);
  if (response.is_error && !refused) {
    note("Remote settings download error!");
    return on_settings_updated();
  }
  data_.last_update = engine().wall_time();
  save_data();

  if (refused) note("Remote settings refused: " + *refused);
  const Json record =
      refused ? Json{} : parse_json(response.body, settings_limits).value_or(nullptr);
  MediationSettings fresh = MediationSettings::read(record, build());
  // Kept only where it reads back: numbers written anew may take more bytes than they came in.
  const std::string kept = fresh.valid ? encode_json(with_numeric_priorities(record, build())) : "";
  if (fresh.valid && kept.size() <= settings_limits.most_bytes) {
    engine().documents().write(settings_file, kept);
    settings_ = std::move(fresh);
  } else {
    note("No updated settings!");
  }
  on_settings_updated();
}

void LibAds::on_settings_updated() {
  if (!settings_.valid) return;
  min_time_between_ads_ = settings_.time_between_ads > 0 ? Duration{settings_.time_between_ads * 1s}
                                                         : default_time_between_ads;
  utils_.gdpr_request = settings_.eu;
  road_map_ = RoadMap{settings_, build()};
  for (ProviderEntry& entry : road_map_.providers_data) entry.lib = adapter_for(entry.provider);
  if (build().debug) utils_.dump(road_map_.describe(), "ROAD MAP:");

  if (road_map_.find(AdType::banner)) {
    show_banner_border(true);
    show_tovaki_banner(true);
  }
  const Duration spread = init_providers();
  can_serve_ads_.clear();
  for (auto& [type, delay] : preload_after_time_) set_preload_timer(type, delay += spread);
  engine().dispatch(LibAdsEvent{true});
}

void LibAds::save_data() const {
  data_.save(engine().documents());
}

// Networks

AdAdapter* LibAds::adapter_for(const std::string& key) {
  std::unique_ptr<AdAdapter>& adapter = adapters_[key];
  if (adapter) return adapter.get();
  if (key == HouseAdapter::key) {
    adapter = std::make_unique<HouseAdapter>(utils_);
  } else if (simulated()) {
    adapter = simulated_ads().get_lib_ads_simulated_plugin(key);
  } else {
    adapter = make_adapter(key, utils_);
  }
  return adapter.get();
}

// One second apart, so that they do not all burden the same moment. Gives the last one's delay.
Duration LibAds::init_providers() {
  cancel("provider_init_timers");
  Duration delay = -1s;
  for (ProviderEntry& entry : road_map_.providers_data) {
    if (!entry.lib) {
      note("provider initialization failed: " + entry.provider);
      continue;
    }
    after("provider_init_timers", delay += 1s, [&entry] {
      entry.initialized = true;
      entry.lib->init(entry.init_params);
    });
  }
  return std::max(delay, Duration{});
}

AdAdapter* LibAds::server_of(const Hook& hook) const {
  const ProviderEntry* entry = road_map_.provider(hook.p);
  return entry && entry->initialized && hook.ty && entry->lib->serves(*hook.ty) ? entry->lib
                                                                                : nullptr;
}

Waterfall::Conditions LibAds::conditions() const {
  return {engine().wall_time(), build().debug ? 10s : 60s, [this](const std::string& network) {
            const ProviderEntry* entry = road_map_.provider(network);
            return entry && entry->initialized;
          }};
}

void LibAds::on_ad_event(const AdEvent& event) {
  using enum AdEventName;
  if (event.name == banner_event && road_map_.find(AdType::banner)) on_banner_event(event);
  if (event.name == interstitial_event && road_map_.find(AdType::interstitial))
    on_interstitial_event(event);
  if (event.name == video_event && road_map_.find(AdType::video)) on_video_event(event);
  if (event.name == panel_event && road_map_.find(AdType::panel)) on_panel_event(event);
}

// What may serve

bool LibAds::has_ads_for(AdType type) const {
  return build().show_ads || (build().force_show_rewarded && type == AdType::video);
}

bool LibAds::ad_unit_enabled(AdType type) {
  if (simulated_ads_ && simulated_ads_->loaded()) return true;
  return has_ads_for(type) && road_map_.find(type);
}

bool LibAds::can_serve(AdType type) const {
  if (!initialized_) {
    note("Not initialized - cant serve ads!");
  } else if (!has_ads_for(type)) {
    note("Ads disabled - cant serve ads!");
  } else if (!can_serve_ads_.contains(type)) {
    note(fmt::format("{} not ready yet - cant serve ads!", name_of(type)));
  } else {
    return true;
  }
  return false;
}

void LibAds::set_preload_timer(AdType type, std::optional<Duration> delay) {
  if (const auto pending = preload_timers_.extract(type)) pending.mapped().cancel();
  if (!delay || !ad_unit_enabled(type)) return;
  preload_timers_[type] = after(*delay, [this, type] {
    if (!initialized_ || !road_map_.find(type)) return;
    can_serve_ads_.insert(type);
    if (type == AdType::banner) {
      show_banner(false, true);
    } else if (type == AdType::panel) {
      preload_panel();
    } else {
      preload(type);
    }
  });
}

// For developers

namespace {

/// The parameters that were given, as the debug log shows them; times in seconds.
Json describe(const DebugParams& params) {
  Json given = Json::object();
  const auto seconds = [](Duration time) { return std::chrono::duration<double>(time).count(); };
  if (params.download_settings_url) given["download_settings_url"] = *params.download_settings_url;
  if (params.get_remote_settings_disabled) given["get_remote_settings_disabled"] = true;
  if (params.skip_simulator_check) given["skip_simulator_check"] = true;
  if (const auto time = params.interstitial_preload_after_time)
    given["interstitial_preload_after_time"] = seconds(*time);
  if (const auto time = params.video_preload_after_time)
    given["video_preload_after_time"] = seconds(*time);
  if (const auto time = params.min_time_between_ads) given["min_time_between_ads"] = seconds(*time);
  if (params.change_scene_max_counter)
    given["change_scene_max_counter"] = *params.change_scene_max_counter;
  return given;
}

}  // namespace

void LibAds::set_debug_params(const DebugParams& params) {
  if (!build().debug) return;
  utils_.dump(describe(params), "WARNING: lib_ads_v2 set_debug_params:");
  if (params.download_settings_url) debug_.download_settings_url = params.download_settings_url;
  if (params.change_scene_max_counter)
    debug_.change_scene_max_counter = params.change_scene_max_counter;
  debug_.get_remote_settings_disabled |= params.get_remote_settings_disabled;
  debug_.skip_simulator_check |= params.skip_simulator_check;
  if (const auto time = params.interstitial_preload_after_time)
    preload_after_time_[AdType::interstitial] = *time;
  if (const auto time = params.video_preload_after_time) preload_after_time_[AdType::video] = *time;
  min_time_between_ads_ = params.min_time_between_ads.value_or(min_time_between_ads_);
}

void LibAds::reset_times() {
  global_last_ad_shown_ = {};
  data_.views.clear();
}

SimulatedAds& LibAds::simulated_ads() {
  if (!simulated_ads_) simulated_ads_ = std::make_unique<SimulatedAds>(utils_);
  return *simulated_ads_;
}

}  // namespace nidrello::ads
