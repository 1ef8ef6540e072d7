#include "platform/plugins/stand_ins.hpp"

#include <nlohmann/json.hpp>

namespace nidrello {

void StandIn::raise(std::string_view plugin, std::string_view event, const Json& data) {
  raised_.push_back({std::string{plugin}, std::string{event}, std::make_shared<const Json>(data)});
}

bool StandIns::offers(std::string_view plugin, std::string_view operation) const {
  return provider(plugin, operation) != nullptr;
}

Json StandIns::call(std::string_view plugin, std::string_view operation, const Json& args) {
  StandIn* const stand_in = provider(plugin, operation);
  return stand_in ? stand_in->call(plugin, operation, args) : Json{};
}

void StandIns::poll(const Deliver& deliver) {
  // What is raised while these are delivered waits for the next poll.
  std::vector<StandIn::Event> events;
  for (const auto& stand_in : all_) {
    events.insert(events.end(), stand_in->raised_.begin(), stand_in->raised_.end());
    stand_in->raised_.clear();
  }
  for (const StandIn::Event& event : events) deliver(event.plugin, event.name, *event.data);
}

StandIn* StandIns::provider(std::string_view plugin, std::string_view operation) const {
  for (auto it = all_.rbegin(); it != all_.rend(); ++it) {
    if ((*it)->offers(plugin, operation)) return it->get();
  }
  return nullptr;
}

}  // namespace nidrello
