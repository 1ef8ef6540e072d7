#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {
class Engine;
class Game;
}  // namespace nidrello

namespace nidrello::ads {

/// What the mediation core and all adapters share: privacy flags, the advertising id, the logs.
class AdUtils {
 public:
  static constexpr const char* adid_filename = "adid.json";
  static constexpr bool vungle_restrict_device_id = true;

  explicit AdUtils(Game& game);

  Game& game() const { return game_; }
  Engine& engine() const;
  const Settings& settings() const;

  const bool use_android_plugins;
  bool gdpr_request;  ///< Whether privacy regulation applies; the mediation settings say.
  bool gdpr_consent;
  std::optional<std::string> adid;

  /// Reports to analytics, when there is both a category and an action.
  void log(std::string_view category, std::string_view action,
           std::optional<std::string> label = {}) const;

  /// These two write to the debug log only.
  void note(std::string_view tag, std::string_view line) const;
  void dump(const Json& value, std::string_view title) const;

  /// The maker's own devices in a store, by default the build's; empty when the store has no list.
  std::vector<std::string> get_test_devices(std::string_view store = {}) const;

  /// True when an id was saved, which `adid` then holds.
  bool load_adid();

  /// `uuid`: it is a random one, made because no advertising id came.
  void save_adid(const std::string& id, bool uuid);

  /// For developers: writes a provider table with every network on to the debug log.
  void get_lib_ads_config_json() const;

 private:
  Game& game_;
};

}  // namespace nidrello::ads
