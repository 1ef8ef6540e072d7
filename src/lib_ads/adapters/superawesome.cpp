/*
 * Builds an adapter for interstitials, skippable videos and rewarded videos that are loaded and
 * shown by pid. It follows its description except for the line logged when a rewarded video is not
 * ready.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

// Gives null instead of false when the setting is off. Wrapped in needs(), that leaves out the
// whole set_parental_gate_mode call rather than sending a false.
const Arg gate{
    [](const CallSource& s) { return s.utils.settings().parental_gate ? Json(true) : Json(); }};

class SuperAwesome : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

 private:
  // Reached only after is_video_loaded was not answered with true. Adding the pid tells apart the
  // several units that one adapter may be asked to show.
  std::string not_ready_line(AdKind kind, const AdUnit& hook) const override {
    if (kind != AdKind::rewarded_video) return PluginAdapter::not_ready_line(kind, hook);
    return "Rewarded not ready " + hook.pid.value_or("");
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_superawesome(AdUtils& utils) {
  using namespace arg;
  // The after_init calls follow init in the order listed, test mode first.
  Network network{
      .key = "superawesome",
      .event = "SuperawesomeEvent",
      .init = {"init"},
      .after_init = {{"set_test_mode", {test_mode}}, {"set_parental_gate_mode", {needs(gate)}}},
      .interstitial =
          Serving{{"load_interstitial", {needs(pid)}}, {"show_interstitial", {needs(pid)}}},
      .interstitial_video =
          Serving{{"load_skippable_video", {needs(pid)}}, {"show_skippable_video", {needs(pid)}}},
      .rewarded_video = Serving{{"load_video", {needs(pid)}},
                                {"show_video", {needs(pid)}},
                                Call{"is_video_loaded", {needs(pid)}}},
      .logs_system_events = false,
      .shows_logged = Network::Logged::with_ids,
      .video_logged_as = "interstitial",
      .answers = Answers::standard()
                     .renamed(native_type::interstitial, "opened", "displayed")
                     .without(native_type::rewarded, "show_video_aborted"),
  };
  return std::make_unique<SuperAwesome>(utils, std::move(network));
}

}  // namespace nidrello::ads
