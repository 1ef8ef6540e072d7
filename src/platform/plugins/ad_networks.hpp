#pragma once

#include <set>

#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// Stands in for every ad network's plugin and for the two bridges. It shows nothing: it only
/// answers, in each network's own words, as if an ad had come and gone or none was to be had.
class AdNetworks final : public StandIn {
 public:
  explicit AdNetworks(bool has_ads) : fill(has_ads) {}

  bool fill;

  /// Operations that the plugins are to lack.
  std::set<std::string, std::less<>> withheld;

  bool offers(std::string_view plugin, std::string_view operation) const override;
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;

 private:
  struct Voice;
  struct Request;

  Json serve(const Request& request);
  void load(const Request& request);
  void show(const Request& request);
  void say(const Request& request, std::string_view status);

  std::set<std::string> loaded_;
  std::string listener_;
  int gdpr_status_ = 1;
};

}  // namespace nidrello
