#pragma once

#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// Stands in for the three analytics plugins. It takes every report and sends none.
class AnalyticsServices final : public StandIn {
 public:
  bool offers(std::string_view plugin, std::string_view operation) const override;
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;
};

}  // namespace nidrello
