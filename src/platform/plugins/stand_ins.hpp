#pragma once

#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// The plugin host of a device whose plugins are all stand-ins.
class StandIns final : public PluginHost {
 public:
  /// Where two offer the same operation, the one added later answers.
  template <class T, class... Args>
  T& add(Args&&... args) {
    return static_cast<T&>(*all_.emplace_back(std::make_unique<T>(std::forward<Args>(args)...)));
  }

  /// The latest stand-in of this type, or none.
  template <class T>
  T* find() const {
    for (auto it = all_.rbegin(); it != all_.rend(); ++it) {
      if (auto* found = dynamic_cast<T*>(it->get())) return found;
    }
    return nullptr;
  }

  /// Leaves a device with no plugins at all.
  void clear() { all_.clear(); }

  bool offers(std::string_view plugin, std::string_view operation) const override;
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;
  void poll(const Deliver& deliver) override;

 private:
  StandIn* provider(std::string_view plugin, std::string_view operation) const;

  std::vector<std::unique_ptr<StandIn>> all_;
};

}  // namespace nidrello
