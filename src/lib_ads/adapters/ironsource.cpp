/*
 * Adapts IronSource, whose plugin keeps a rewarded video ready by itself: a load request for one
 * is answered at once from its present state. Interstitials are loaded by a call.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

class IronSource : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

  void load(AdKind kind, const AdUnit& hook) override {
    // An interstitial load with an empty unit is dropped without any answer; other loads pass
    // through.
    if (kind != AdKind::interstitial || hook != AdUnit{}) PluginAdapter::load(kind, hook);
  }

 private:
  // The plugin keeps a rewarded video ready by itself.
  void send_load(AdKind kind, const AdUnit& hook) override {
    if (kind != AdKind::rewarded_video) return PluginAdapter::send_load(kind, hook);
    // Without the plugin no answer is given at all, not even a negative one.
    if (!has_plugin()) return;
    const bool ready = is_rewarded_video_ready(hook);
    log_action(ready ? "rewarded_loaded" : "rewarded_noads");
    answer_preload(AdEventName::video_event, ready);
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_ironsource(AdUtils& utils) {
  using namespace arg;
  // "loaded" and "noads" are removed for videos because `send_load` logs and answers them itself.
  Network network{
      .key = "ironsource",
      .event = "IronsourceEvent",
      .init = {"init", {needs(pid), consent, gdpr}},
      .init_counts = Network::InitCounts::with_ids_and_plugin,
      .interstitial =
          Serving{
              {"load_interstitial"}, {"show_interstitial", {sid}}, Call{"is_interstitial_loaded"}},
      .rewarded_video = Serving{{}, {"show_video", {sid}}, Call{"is_video_loaded"}},
      .answers = Answers::standard()
                     .without(native_type::rewarded, "loaded")
                     .without(native_type::rewarded, "noads")
                     .renamed(native_type::rewarded, "show_video_started", "opened"),
  };
  return std::make_unique<IronSource>(utils, std::move(network));
}

}  // namespace nidrello::ads
