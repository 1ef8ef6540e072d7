/*
 * Turns the zone ids of the ad hooks into the list that the AdColony init call requires, and sets
 * test mode at the right moment. The table at the end names the plugin calls; the class only adds
 * steps around the common start and answer handling.
 */
#include "engine/io/json.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {
namespace {

/// The list of `sid`s, or the pieces between the commas of a single one.
const Arg zones{[](const CallSource& source) {
  // A `sid_list` wins over a single `sid`; with neither, the result is whatever `arg::sid_list`
  // gives.
  if (source.params.sid_list || !source.params.sid) return arg::sid_list.value(source);
  Json pieces = Json::array();
  for (std::string_view rest = *source.params.sid; !rest.empty();) {
    // With no comma left, `find` gives npos and the whole rest becomes the last piece. Empty
    // pieces are dropped and spaces stay: "a,,b," gives ["a","b"].
    const std::size_t comma = std::min(rest.find(','), rest.size());
    if (comma > 0) pieces.push_back(rest.substr(0, comma));
    // After the last piece `comma + 1` would lie past the end, which `remove_prefix` does not
    // allow.
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  return pieces;
}};

class AdColony : public PluginAdapter {
 public:
  using PluginAdapter::PluginAdapter;

 private:
  void start(const InitParams& params) override {
    if (params.sid && !params.sid_list) note("Convert zones to table");
    utils().dump(zones.value({utils(), params}), "adcolony zones");
    PluginAdapter::start(params);
    // On iOS the test mode can be set only once the plugin has reported that it is up.
    if (!on_ios() && complete(network().init, params)) set_test_mode();
  }

  void on_ads_request(const Json& answer) override {
    if (is_own(answer) && member(answer, "type") == "init" && member(answer, "status") == "success")
      set_test_mode();
    PluginAdapter::on_ads_request(answer);
  }

  void set_test_mode() { send({"set_test_mode", {arg::test_mode}}); }
};

}  // namespace

std::unique_ptr<PluginAdapter> make_adcolony(AdUtils& utils) {
  using namespace arg;
  Network network{
      .key = "adcolony",
      .event = "AdColonyEvent",
      .init = {"init", {needs(pid), needs(zones), consent, gdpr}},
      .interstitial = Serving{{"load_interstitial", {needs(sid), pid}}, {"show_interstitial"}},
      .rewarded_video = Serving{{"load_video", {needs(sid), pid}},
                                {"show_video", {needs(sid)}},
                                Call{"is_video_loaded"}},
  };
  return std::make_unique<AdColony>(utils, std::move(network));
}

}  // namespace nidrello::ads
