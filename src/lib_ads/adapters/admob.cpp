/*
 * Serves AdMob through two sets of calls: the plain plugin calls in the `Serving` entries, and a
 * `Bridge` that maps the same command names to calls of its own. The arguments at the top read the
 * settings, screen and device at the time of each call; flags come both as booleans for the plugin
 * and as words for the bridge. The class adds pausing with the app, the test devices and a
 * readiness check that is answered through a callback. The flag `rewarded_video_preloaded_` links
 * loads, resumes and the readiness of videos.
 */
#include <fmt/core.h>

#include "core/game.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

using Source = const CallSource&;

const Arg child{[](Source s) { return Json(s.utils.settings().child_directed); }};
const Arg dff{[](Source s) { return Json(s.utils.settings().dff); }};
const Arg banner_size{[](Source s) { return Json(s.params.banner_size.value_or("CALCULATED")); }};
// Falls back to the full screen width when the hooks set none, as the height falls back to 50.
const Arg width{
    [](Source s) { return Json(s.params.banner_width.value_or(s.utils.game().screen.width())); }};
const Arg height{[](Source s) { return Json(s.params.banner_height.value_or(50)); }};
// Rounded up so that the banner clears the unsafe strip entirely: a top of 23.2 gives 24. For the
// iTunes target it is 0.
const Arg top_inset{[](Source s) {
  const bool ios = s.utils.settings().target_platform == Target::itunes;
  return Json(ios ? 0 : static_cast<int>(std::ceil(s.utils.engine().device().info().unsafe.top)));
}};

// The bridge takes words for the flags.
const Arg test_word{
    [](Source s) { return Json(s.utils.settings().ads_test_mode ? "test" : "production"); }};
// Null when the flag is off, while `banner_child_word` sends "no" in that case; the two are not
// interchangeable.
const Arg child_word{
    [](Source s) { return s.utils.settings().child_directed ? Json("child_directed") : Json(); }};
const Arg banner_child_word{
    [](Source s) { return Json(s.utils.settings().child_directed ? "child_directed" : "no"); }};
const Arg dff_word{[](Source s) { return s.utils.settings().dff ? Json("dff") : Json(); }};

class AdMob : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

  // The common handling runs first. On resume the plugin is woken before it is asked about the
  // video, and the answer overwrites the remembered readiness, since an ad loaded before the pause
  // may be gone. The callback holds `this`, so the adapter must still exist when the answer comes.
  void on_system_event(SystemEvent event) override {
    PluginAdapter::on_system_event(event);
    if (event == SystemEvent::exit) command("on_destroy");
    if (event == SystemEvent::suspend) pause_admob(true);
    if (event == SystemEvent::resume) {
      pause_admob(false);
      ask_later("is_video_loaded", [this](bool loaded) {
        note(fmt::format("is_rewarded_video_ready_check_async: {}", loaded));
        rewarded_video_preloaded_ = loaded;
      });
    }
  }

 private:
  void start(const InitParams& params) override {
    PluginAdapter::start(params);
    // The list is wrapped once more so that it travels as one argument: devices a and b give
    // [["a","b"]]. It goes out after the common start.
    call_plugin("set_test_devices", Json::array({utils().get_test_devices()}));
  }

  void pause_admob(bool on) {
    note(fmt::format("pause_admob {}", on));
    command(on ? "on_pause" : "on_resume");
  }

  void send_load(AdKind kind, const AdUnit& hook) override {
    // Cleared before the new request, so that the readiness of an earlier video is not taken for
    // that of this one. This is done only when the bridge is in use.
    if (kind == AdKind::rewarded_video && has_bridge()) rewarded_video_preloaded_ = false;
    PluginAdapter::send_load(kind, hook);
  }

  void send_show(AdKind kind, const AdUnit& hook) override {
    // Only interstitials are checked here. The show is sent from the callback, so this returns
    // before anything is on screen; when none is loaded, the log line is the sole result.
    if (kind != AdKind::interstitial) return PluginAdapter::send_show(kind, hook);
    ask_later("is_interstitial_loaded", [this](bool loaded) {
      note(loaded ? "is loaded: true" : "is loaded: false");
      if (loaded) send({"show_interstitial"});
    });
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_admob(AdUtils& utils) {
  using namespace arg;
  // Renaming "clicked" changes just the word that is matched, so "left_app" is still logged as
  // `rewarded_clicked`. The native ad rows are added here because the common words have none;
  // their analytics name is empty. Designated fields must stay in the order in which `Network`
  // declares them.
  Network network{
      .key = "admob",
      .event = "AdmobEvent",
      .bridge =
          Bridge{
              .function = "Admob",
              .commands =
                  {
                      {"load_interstitial",
                       {"load_interstitial", {pid, test_word, child_word, dff_word}}},
                      {"is_interstitial_loaded", {"isLoaded", {absent, absent, absent, absent}}},
                      {"show_interstitial", {"show_interstitial"}},
                      {"load_banner",
                       {"load_banner",
                        {pid, test_word, banner_child_word, dff_word, absent, edge}}},
                      {"show_banner", {"show_banner"}},
                      {"hide_banner", {"hide_banner"}},
                      {"load_video", {"load_video", {pid, test_word, child_word, dff_word}}},
                      {"is_video_loaded", {"isVideoLoaded", {absent, absent, absent, absent}}},
                      {"show_video", {"show_video"}},
                  },
          },
      .init = {"init", {needs(sid), consent, gdpr}},
      .banner = Serving{{"load_banner",
                         {needs(pid), test_mode, child, dff, edge, orientation, banner_size, width,
                          height, top_inset}},
                        {"show_banner"}},
      .interstitial = Serving{{"load_interstitial", {needs(pid), test_mode, child, dff}},
                              {"show_interstitial"}},
      .rewarded_video =
          Serving{{"load_video", {needs(pid), test_mode, child, dff}}, {"show_video"}},
      .native_ad =
          Serving{{"load_native_ad", {needs(pid), test_mode, child, dff, edge, orientation}},
                  {"show_native_ad"}},
      .destroys_banners = true,
      .caches_readiness = true,
      .missing_lines =
          {
              {"destroy_banner", "admob.destroy_banner not implemented"},
              {"load_native_ad", "load_native_ad: no native ads implementation"},
              {"show_native_ad", "show_native_ad: no native ads implementation"},
          },
      .answers = Answers::standard()
                     .with_banners()
                     .renamed(native_type::rewarded, "clicked", "left_app")
                     .with({
                         {native_type::native_ad, "loaded", "", AdAction::preload, true},
                         {native_type::native_ad, "noads", "", AdAction::preload, false, true},
                         {native_type::native_ad, "opened", "", AdAction::displayed},
                         {native_type::native_ad, "closed", "", AdAction::closed},
                     }),
  };
  return std::make_unique<AdMob>(utils, std::move(network));
}

}  // namespace nidrello::ads
