#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ports/plugin_host.hpp"

namespace nidrello {

/// Plays the part of one or more native plugins on a device that does not have them.
class StandIn {
 public:
  virtual ~StandIn() = default;

  /// Whether it stands in for the plugin and has this operation; with no operation, whether it
  /// stands in for the plugin.
  virtual bool offers(std::string_view plugin, std::string_view operation) const = 0;

  /// Only called for what it offers. `args` is an array.
  virtual Json call(std::string_view plugin, std::string_view operation, const Json& args) = 0;

  /// Queues an event for the next poll, as a native plugin never answers within the call.
  void raise(std::string_view plugin, std::string_view event, const Json& data);

 private:
  friend class StandIns;

  struct Event {
    std::string plugin;
    std::string name;
    std::shared_ptr<const Json> data;
  };

  std::vector<Event> raised_;
};

}  // namespace nidrello
