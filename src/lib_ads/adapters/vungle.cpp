/*
 * Builds an adapter that adds a load check on iOS to the plain behaviour. Each load there starts a
 * timer named after the ad type; a "loaded" answer cancels it, otherwise the plugin is asked and
 * the result is sent out as a preload answer. Application exit cancels the timers.
 */
#include <fmt/core.h>

#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

// Falls back to the constant in AdUtils, so the plugin always gets a value in this place.
const Arg restrict_device_id{[](const CallSource& s) {
  return Json(s.params.restrict_device_id.value_or(AdUtils::vungle_restrict_device_id));
}};

class Vungle : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

  void on_system_event(SystemEvent event) override {
    PluginAdapter::on_system_event(event);
    if (event != SystemEvent::exit) return;
    note("cancel all check timers");
    cancel(native_type::interstitial);
    cancel(native_type::rewarded);
  }

 private:
  // The dump comes before the base checks the ids, so it also appears when nothing is sent.
  void start(const InitParams& params) override {
    utils().dump(arg::sid_list.value({utils(), params}), "vungle placements");
    PluginAdapter::start(params);
  }

  void send_load(AdKind kind, const AdUnit& hook) override {
    // The timer starts before the load is sent, so an answer that arrives during the call finds a
    // timer to cancel.
    if (on_ios() && has_plugin()) set_loaded_check_timer(kind == AdKind::rewarded_video, hook);
    PluginAdapter::send_load(kind, hook);
  }

  // On iOS the plugin may never answer a load, so it is asked after a while.
  void set_loaded_check_timer(bool video, const AdUnit& hook) {
    // The timer carries the same name as the type in the plugin's answers, which is how
    // on_ads_request finds it. There is one timer per type, so a newer load replaces the check of
    // an older one.
    const std::string_view type = video ? native_type::rewarded : native_type::interstitial;
    cancel_check(type);
    note(fmt::format("start timer {} {}", type, hook.sid.value_or("")));
    // The hook is captured by copy because the timer outlives this call. If the plugin does not
    // say true after 15 seconds, a failed preload is reported.
    after(type, 15s, [this, video, hook] {
      answer_preload(video ? AdEventName::video_event : AdEventName::interstitial_event,
                     ask({video ? "is_video_loaded" : "is_interstitial_loaded", {arg::sid}}, hook));
    });
  }

  void on_ads_request(const Json& answer) override {
    // Cancelled before the base dispatches the event: a listener may start another load of this
    // type, whose new timer must not be cancelled.
    if (is_own(answer) && member(answer, "status") == "loaded")
      cancel_check(as_text(member(answer, "type")).value_or(""));
    PluginAdapter::on_ads_request(answer);
  }

  void cancel_check(std::string_view type) {
    note(fmt::format("cancel timer {}", type));
    cancel(type);
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_vungle(AdUtils& utils) {
  using namespace arg;
  Network network{
      .key = "vungle",
      .event = "VungleEvent",
      .init = {"init", {needs(pid), needs(sid_list), consent, gdpr, restrict_device_id}},
      .interstitial =
          Serving{{"load_interstitial", {needs(sid)}}, {"show_interstitial", {needs(sid)}}},
      .rewarded_video = Serving{{"load_video", {needs(sid)}},
                                {"show_video", {needs(sid)}},
                                Call{"is_video_loaded", {needs(sid)}}},
      .loads_logged = Network::Logged::always,
  };
  return std::make_unique<Vungle>(utils, std::move(network));
}

}  // namespace nidrello::ads
