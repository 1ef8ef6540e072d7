#pragma once

#include <functional>
#include <string_view>

#include "engine/io/json_fwd.hpp"

namespace nidrello {

/// The native plugins of the device: analytics, ads, notifications, game services.
class PluginHost {
 public:
  using Deliver =
      std::function<void(std::string_view plugin, std::string_view event, const Json& data)>;

  virtual ~PluginHost() = default;

  /// Whether the plugin is there and has this operation; with no operation, whether it is there.
  virtual bool offers(std::string_view plugin, std::string_view operation) const = 0;

  /// `args` is an array. The result is null when the operation has none.
  virtual Json call(std::string_view plugin, std::string_view operation, const Json& args) = 0;

  /// Called once a frame: hands over the events that the plugins have raised since the last.
  virtual void poll(const Deliver& deliver) = 0;
};

}  // namespace nidrello
