#pragma once

#include "engine/basics/events.hpp"
#include "engine/ports/plugin_host.hpp"

namespace nidrello {

/// Event: the game calls a native plugin.
struct PluginCalled {
  std::string_view plugin;
  std::string_view operation;
  const Json& args;
};

/// Event: a native plugin answers, or has news.
struct PluginEvent {
  std::string_view plugin;
  std::string_view name;
  const Json& data;
};

/// The one way to every native plugin.
class Plugins {
 public:
  Plugins(Events& events, PluginHost& host) : events_(events), host_(host) {}

  bool offers(std::string_view plugin, std::string_view operation = {}) const {
    return host_.offers(plugin, operation);
  }

  /// `args` is an array. An operation that is not on offer is not called, and gives null.
  Json call(std::string_view plugin, std::string_view operation, const Json& args);
  Json call(std::string_view plugin, std::string_view operation);

  /// For the engine.
  void deliver();

 private:
  Events& events_;
  PluginHost& host_;
};

}  // namespace nidrello
