/*
 * Connects Fyber through plugin calls and a bridge that is also used on iOS, both reached by the
 * same command names. Rewarded videos are shown without asking whether one is ready, and the
 * remembered readiness is cleared as this happens. The banner is destroyed when the app exits.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

class Fyber : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

  void on_system_event(SystemEvent event) override {
    PluginAdapter::on_system_event(event);
    // Comes after the common handling of the exit; the empty unit stands for no particular hook.
    if (event == SystemEvent::exit) destroy_banner({});
  }

 private:
  // The video is shown whether or not one has loaded.
  void send_show(AdKind kind, const AdUnit& hook) override {
    if (kind != AdKind::rewarded_video) return PluginAdapter::send_show(kind, hook);
    // A shown video is used up, so the flag must not report it as ready for the next request.
    rewarded_video_preloaded_ = false;
    send(network().rewarded_video->show);
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_fyber(AdUtils& utils) {
  using namespace arg;
  // In the bridge the key on the left is the command the adapter asks for and the name inside is
  // what gets called: "load_banner" runs `create_banner`. "show_interstitial_error" is mapped to
  // `closed`, so a failed show ends like a closed ad, but under its own analytics name. Rewarded
  // "clicked" has no row here.
  Network network{
      .key = "fyber",
      .event = "FyberEvent",
      .dump_title = "FYBER NATIVE",
      .bridge =
          Bridge{
              .function = "Fyber",
              .on_ios = true,
              .commands =
                  {
                      {"init", {"init", {pid, sid}}},
                      {"load_banner", {"create_banner", {edge, orientation}}},
                      {"show_banner", {"show_banner"}},
                      {"hide_banner", {"hide_banner"}},
                      {"destroy_banner", {"destroy_banner"}},
                      {"load_interstitial", {"load_interstitial"}},
                      {"show_interstitial", {"show_interstitial"}},
                      {"load_video", {"load_video"}},
                      {"show_video", {"show_video"}},
                  },
          },
      .init = {"init", {needs(pid), needs(sid)}},
      .banner = Serving{{"load_banner", {edge, orientation}}, {"show_banner"}},
      .interstitial = Serving{{"load_interstitial"}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video"}, {"show_video"}},
      .destroys_banners = true,
      .caches_readiness = true,
      .init_logged = Network::Logged::with_ids,
      .answers = Answers::standard()
                     .with_banners()
                     .renamed(native_type::interstitial, "opened", "displayed")
                     .renamed(native_type::interstitial, "closed", "show_interstitial_closed")
                     .renamed(native_type::interstitial, "clicked", "show_interstitial_clicked")
                     .with({{native_type::interstitial, "show_interstitial_error",
                             "interstitial_error", AdAction::closed}})
                     .without(native_type::rewarded, "clicked"),
  };
  return std::make_unique<Fyber>(utils, std::move(network));
}

}  // namespace nidrello::ads
