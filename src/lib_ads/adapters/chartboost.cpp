/*
 * Runs Chartboost with interstitials that are checked at the moment of showing, and with rewarded
 * videos that only some native sides offer. Where the plugin has no video call, the adapter raises
 * the plugin's "noads" event itself, so the refusal is handled like a real one.
 */
#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

class Chartboost : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

  // Replaces the common handling without calling it; pausing, resuming and destroying are all done
  // here.
  void on_system_event(SystemEvent event) override {
    if (event == SystemEvent::suspend || event == SystemEvent::resume) {
      const bool pause = event == SystemEvent::suspend;
      note(fmt::format("pause_chartboost {}", pause));
      command(pause ? "on_pause" : "on_resume");
    }
    if (event == SystemEvent::exit) {
      note("destroy chartboost");
      command("destroy");
    }
  }

 private:
  void send_show(AdKind kind, const AdUnit& hook) override {
    if (kind != AdKind::interstitial) return PluginAdapter::send_show(kind, hook);
    // Both optionals are read unchecked, so the table below must keep an interstitial entry with a
    // readiness call. When the answer is false, nothing is shown.
    const bool loaded = ask(*network().interstitial->ready, hook);
    note(fmt::format("show_interstitial {}", loaded));
    if (loaded) send(network().interstitial->show, {hook});
  }

  // Not every native side has rewarded videos; the waterfall must not wait for one that has none.
  void send_load(AdKind kind, const AdUnit& hook) override {
    if (kind != AdKind::rewarded_video || plugin_offers("load_video"))
      return PluginAdapter::send_load(kind, hook);
    // Type and status match the standard row for a rewarded "noads", which means a failed preload.
    const Json no_ad{{"name", network().event},
                     {"provider", key()},
                     {"type", native_type::rewarded},
                     {"status", "noads"}};
    engine().dispatch(PluginEvent{{}, network().event, no_ad});
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_chartboost(AdUtils& utils) {
  using namespace arg;
  // `without_info` affects one row of the standard words, the interstitial "noads", the only one
  // that passes info.
  Network network{
      .key = "chartboost",
      .event = "ChartboostEvent",
      .bridge =
          Bridge{
              .function = "Chartboost",
              .commands = {{"load", {"load"}}, {"isLoaded", {"isLoaded"}}, {"show", {"show"}}},
          },
      .init = {"init", {needs(pid), needs(sid)}},
      .interstitial = Serving{{"load"}, {"show"}, Call{"isLoaded"}},
      .rewarded_video = Serving{{"load_video"}, {"show_video"}, Call{"is_video_loaded"}},
      .init_logged = Network::Logged::with_ids,
      .answers = Answers::standard().without_info(),
  };
  return std::make_unique<Chartboost>(utils, std::move(network));
}

}  // namespace nidrello::ads
