/*
 * Builds an adapter for skippable and rewarded videos that are loaded, checked and shown by sid,
 * while init needs a pid. The adapter differs from the plain one only in noting answers of types
 * it does not handle.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

class UnityAds : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

 private:
  // The base runs first, so the answer is already dumped and translated; this adds a debug line
  // and changes nothing else. An own answer without a type counts as unhandled too, with an empty
  // type.
  void on_ads_request(const Json& answer) override {
    PluginAdapter::on_ads_request(answer);
    const std::string type{as_text(member(answer, "type")).value_or("")};
    if (is_own(answer) && type != native_type::interstitial && type != native_type::rewarded)
      note("unhandled ad type: " + type);
  }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_unityads(AdUtils& utils) {
  using namespace arg;
  // The second debug argument is false, not null, so it survives the trimming and the plugin gets
  // two values. loads_logged is always, so a load without a sid is logged but not sent. dump_title
  // gives "UNITY ADS EVENT:" where the key would give "UNITYADS ADS EVENT:".
  Network network{
      .key = "unityads",
      .event = "UnityAdsEvent",
      .dump_title = "UNITY",
      .debug_mode = {"SetDebugMode", {debug, no}},
      .init = {"init", {needs(pid), test_mode, consent, gdpr}},
      .init_counts = Network::InitCounts::with_ids,
      .interstitial_video = Serving{{"load_skippable_video", {needs(sid)}},
                                    {"show_skippable_video", {needs(sid)}},
                                    Call{"is_skippable_video_loaded", {needs(sid)}}},
      .rewarded_video = Serving{{"load_video", {needs(sid)}},
                                {"show_video", {needs(sid)}},
                                Call{"is_video_loaded", {needs(sid)}}},
      .logs_system_events = false,
      .init_logged = Network::Logged::with_ids,
      .loads_logged = Network::Logged::always,
      .video_logged_as = "interstitial",
      .answers = Answers::standard()
                     .without_info()
                     .renamed(native_type::interstitial, "opened", "displayed")
                     .renamed(native_type::interstitial, "closed", "finished")
                     .without(native_type::interstitial, "clicked")
                     .without(native_type::rewarded, "show_video_error")
                     .without(native_type::rewarded, "clicked"),
  };
  return std::make_unique<UnityAds>(utils, std::move(network));
}

}  // namespace nidrello::ads
