#pragma once

#include <optional>

#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// Stands in for the plugin that knows the device's advertising id. Its ids are made up.
class NativeUtils final : public StandIn {
 public:
  /// None: the id never comes, as on a device whose owner has switched it off.
  std::optional<std::string> advertising_id = "5f0c2a7e-31d4-4b8a-9c66-0e1d7a42b9f3";
  std::string random_uuid = "c84e19b2-7a05-4d3f-8b21-6f9d30e5a7c4";

  bool offers(std::string_view plugin, std::string_view /*operation*/) const override {
    return plugin == "plugin.tovaki.nativeutils";
  }
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;

 private:
  bool requested_ = false;
};

}  // namespace nidrello
