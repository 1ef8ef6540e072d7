#pragma once

#include "app/system_ui.hpp"
#include "core/debug/error_handler.hpp"
#include "core/game.hpp"
#include "languages/languages.hpp"
#include "lib_ads/lib_ads.hpp"
#include "services/crosspromo/crosspromo.hpp"
#include "services/privacy_notice.hpp"
#include "services/reminders.hpp"
#include "services/remote_config.hpp"

namespace nidrello {

/// One run of the game on a platform: the start-up in its order, and the back key.
class App {
 public:
  App(Platform platform, const BuildOptions& options);
  ~App();

  Engine& engine() { return engine_; }

  /// There is one from the deferred start on, 250 ms after the launch.
  Game& game() { return game_.value(); }
  ads::LibAds& lib_ads() { return lib_ads_.value(); }
  Crosspromo& crosspromo() { return crosspromo_.value(); }
  PrivacyNotice& privacy_notice() { return privacy_notice_.value(); }

  /// Only in builds that use them.
  Languages& languages() { return languages_.value(); }
  Reminders& reminders() { return reminders_.value(); }

 private:
  void start();
  void start_services();
  void follow_device_language();
  bool on_key(const KeyEvent& key);
  void confirm_exit();

  Engine engine_;
  Settings settings_;
  DebugLog log_{engine_, settings_};
  SystemUi system_ui_{engine_, settings_, log_};
  Owner owner_{engine_};
  std::optional<Game> game_;
  std::optional<ErrorHandler> error_handler_;
  std::optional<RemoteConfig> remote_config_;
  std::optional<Reminders> reminders_;
  std::optional<Languages> languages_;
  std::optional<Crosspromo> crosspromo_;
  std::optional<PrivacyNotice> privacy_notice_;
  std::optional<ads::LibAds> lib_ads_;
};

}  // namespace nidrello
