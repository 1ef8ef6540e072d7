#pragma once

#include "engine/ports/device.hpp"
#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// Stands in for the device's notification plugin, the maker's or the engine's. It keeps what is
/// scheduled until that is due or cancelled, and shows nothing.
class NotificationCentre final : public StandIn {
 public:
  struct Reminder {
    std::string text;
    WallTime due;

    bool operator==(const Reminder&) const = default;
  };

  explicit NotificationCentre(const Device& device) : device_(device) {}

  /// As when the player has forbidden notifications: they are dropped without a word.
  bool forbidden = false;

  /// In the order of their scheduling.
  std::vector<Reminder> pending() const;

  bool offers(std::string_view plugin, std::string_view operation) const override;
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;

 private:
  void schedule(const Json& text, const Json& delay);

  const Device& device_;
  std::vector<Reminder> scheduled_;
};

}  // namespace nidrello
