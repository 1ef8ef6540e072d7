/*
 * Passes calls to native plugins and their news back, announcing both as events.
 */
#include "engine/io/plugins.hpp"

#include "engine/io/json.hpp"

namespace nidrello {

Json Plugins::call(std::string_view plugin, std::string_view operation, const Json& args) {
  if (!offers(plugin, operation)) return nullptr;
  // Dispatched before the call, so listeners hear of it before the plugin acts. An operation not
  // on offer causes no event.
  events_.dispatch(PluginCalled{plugin, operation, args});
  return host_.call(plugin, operation, args);
}

Json Plugins::call(std::string_view plugin, std::string_view operation) {
  return call(plugin, operation, Json::array());
}

void Plugins::deliver() {
  host_.poll([this](std::string_view plugin, std::string_view name, const Json& data) {
    events_.dispatch(PluginEvent{plugin, name, data});
  });
}

}  // namespace nidrello
