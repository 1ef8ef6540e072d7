/*
 * Describes a network with banners and interstitials that has no iOS plugin, and builds a plain
 * PluginAdapter from it.
 */
#include "lib_ads/adapters/networks.hpp"

namespace nidrello::ads {

std::unique_ptr<PluginAdapter> make_onemobile(AdUtils& utils) {
  using namespace arg;
  // With with_ids, an init() that lacks a pid does not count, so a later one that has it can still
  // start the network.
  Network network{
      .key = "onemobile",
      .event = "OnemobileEvent",
      .ios_plugin = false,
      .init = {"init", {needs(pid)}},
      .init_counts = Network::InitCounts::with_ids,
      .banner = Serving{{"load_banner", {needs(pid), needs(sid), edge, size}}, {"show_banner"}},
      .interstitial =
          Serving{{"load_interstitial", {needs(pid), needs(sid)}}, {"show_interstitial"}},
      .answers = Answers::standard().with_banners().without(native_type::rewarded),
  };
  return std::make_unique<PluginAdapter>(utils, std::move(network));
}

}  // namespace nidrello::ads
