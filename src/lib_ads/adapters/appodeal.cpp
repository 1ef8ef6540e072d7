/*
 * Drives Appodeal, whose plugin caches ads by itself, so a load request turns into a question
 * about what is ready now. At start the listener name and an options record go to the plugin;
 * later its events come back under that same name and are translated by their phase. Because
 * `send_load` already answers the preload, the plugin's own "loaded" and "failed" events carry no
 * action while `auto_cache` is on. That constant therefore steers the options, the answer table
 * and the load path, which must agree.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

using namespace native_type;

// The plugin keeps ads loaded by itself, so a load is answered at once from what it holds.
constexpr bool auto_cache = true;

// The plugin reports to a listener; across the port that is the name of the events to raise.
constexpr std::string_view listener_event = "AppodealListener";

const Arg listener{[](const CallSource&) { return Json{{"listener", listener_event}}; }};
const Arg banner_type{[](const CallSource&) { return Json(banner); }};
const Arg interstitial_type{[](const CallSource&) { return Json(interstitial); }};
const Arg rewarded_type{[](const CallSource&) { return Json(rewarded); }};
const Arg position{[](const CallSource& s) { return Json{{"yAlign", arg::edge.value(s)}}; }};

/// Null when the hooks name none of the three.
Json supported_types(const InitParams& params) {
  // Starts as null and becomes an array with the first `push_back`. Each type appears at most once
  // and in this fixed order, however the hooks are listed: rewarded video, banner, banner gives
  // ["banner","rewardedVideo"].
  Json types;
  for (const auto& [kind, type] : {std::pair{AdKind::banner, banner},
                                   {AdKind::interstitial, interstitial},
                                   {AdKind::rewarded_video, rewarded}}) {
    if (std::ranges::count(params.kinds, kind) > 0) types.push_back(type);
  }
  return types;
}

const Arg options{[](const CallSource& s) {
  // Without a `pid` there is no app key to send, so the whole record is null rather than partly
  // filled; the init call lists it under `needs`.
  if (!s.params.pid) return Json();
  Json record{{"appKey", *s.params.pid},
              {"testMode", arg::test_mode.value(s)},
              {"autoCacheAds", auto_cache}};
  // The key is left out when no type is known, instead of being sent as null.
  if (Json types = supported_types(s.params); !types.is_null())
    record["supportedAdTypes"] = std::move(types);
  return record;
}};

Answers answers() {
  using enum AdAction;
  // With caching on this gives no action, so the event is only logged. Otherwise one load could be
  // answered twice: by `send_load` at once and again by the event.
  const auto unless_cached = [](AdAction action) {
    return auto_cache ? std::nullopt : std::optional{action};
  };
  return {
      {interstitial, "loaded", "interstitial_loaded", unless_cached(preload), true},
      {interstitial, "failed", "interstitial_noads", unless_cached(preload), false, true},
      {interstitial, "displayed", "interstitial_displayed", displayed},
      {interstitial, "closed", "interstitial_closed", closed},
      {interstitial, "clicked", "interstitial_clicked"},
      {rewarded, "loaded", "rewarded_loaded", unless_cached(preload), true},
      {rewarded, "failed", "rewarded_noads", unless_cached(preload), false},
      {rewarded, "playbackBegan", "rewarded_displayed", displayed},
      {rewarded, "playbackEnded", "rewarded_finished", playback_ended, true},
      {rewarded, "clicked", "rewarded_clicked"},
      {banner, "loaded", "banner_loaded", unless_cached(show), true},
      {banner, "failed", "banner_noads", unless_cached(show), false},
      {banner, "clicked", "banner_clicked"},
  };
}

class Appodeal : public PluginAdapter {
 public:
  Appodeal(AdUtils& utils, Network network) : PluginAdapter(utils, std::move(network)) {
    use_plugin("plugin.appodeal");
  }

  void hide(AdKind kind, const AdUnit& /*hook*/) override {
    // Other kinds are ignored, as the call names the banner type.
    if (kind != AdKind::banner) return;
    note("hide_banner");
    send({"hide", {banner_type}});
  }

 private:
  void start(const InitParams& params) override {
    // Logged only when there is a `pid`, since without one the types are not sent either.
    if (params.pid) utils().dump(supported_types(params), "supported ad types:");
    PluginAdapter::start(params);
  }

  std::string not_ready_line(AdKind kind, const AdUnit& /*hook*/) const override {
    if (kind == AdKind::banner) return "banner not available - show";
    return kind == AdKind::rewarded_video ? "rewardedVideo not available"
                                          : "interstitial not available";
  }

  void send_load(AdKind kind, const AdUnit& hook) override {
    if (!auto_cache) return PluginAdapter::send_load(kind, hook);
    if (kind == AdKind::banner) {
      // The banner is asked for at its screen position, which the `isLoaded` call in the table
      // does not include. If it is ready it is shown at once, before the answer goes out. If not,
      // nothing is requested from the plugin, since it loads by itself, and the answer is false.
      const bool loaded = ask({"isLoaded", {banner_type, position}}, hook);
      if (loaded) {
        show(kind, hook);
      } else {
        note("banner not available - load");
      }
      answer_preload(AdEventName::banner_event, loaded);
    } else if (kind == AdKind::interstitial) {
      answer_preload(AdEventName::interstitial_event, ask({"isLoaded", {interstitial_type}}));
    } else {
      // Every kind other than banner and interstitial ends up here and is treated as a rewarded
      // video.
      answer_preload(AdEventName::video_event, is_rewarded_video_ready(hook));
    }
  }

  void on_ads_request(const Json& record) override {
    note("----------");
    dump_answer(record);
    note("----------");
    // This plugin puts its status word in `phase` and the details in `response`. A missing phase
    // becomes an empty word, which no row of the table has.
    translate(record, as_text(member(record, "phase")).value_or(""), member(record, "response"));
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_appodeal(AdUtils& utils) {
  using namespace arg;
  // The three kinds share the calls `load`, `show` and `isLoaded`, and the type argument tells
  // them apart, so it must come first in each. The event has to equal the name that `listener`
  // sends, or the plugin would raise events under a name other than the one set here.
  Network network{
      .key = "appodeal",
      .event = listener_event,
      .debug_mode = {},
      .init = {"init", {listener, needs(options)}},
      .banner = Serving{{"load", {banner_type}},
                        {"show", {banner_type, position}},
                        Call{"isLoaded", {banner_type}}},
      .interstitial = Serving{{"load", {interstitial_type}},
                              {"show", {interstitial_type}},
                              Call{"isLoaded", {interstitial_type}}},
      .rewarded_video = Serving{{"load", {rewarded_type}},
                                {"show", {rewarded_type}},
                                Call{"isLoaded", {rewarded_type}}},
      .logs_system_events = false,
      .init_logged = Network::Logged::with_ids,
      .answers = answers(),
  };
  return std::make_unique<Appodeal>(utils, std::move(network));
}

}  // namespace nidrello::ads
