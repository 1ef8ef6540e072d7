/*
 * Brings the game up in two stages and handles the back key. Construction prepares the engine and
 * settings, then a timer runs the start step, which creates the game object, its services and the
 * scenes before moving to the menu. Services and key handling reach shared state through that game
 * object, so it must exist before them.
 */
#include "app/app.hpp"

#include <fmt/core.h>

#include "app/scene_table.hpp"
#include "core/debug/print_r.hpp"
#include "engine/io/json.hpp"

namespace nidrello {

// Settings are built from the engine's device and screen, so engine_ must be initialized before
// settings_.
App::App(Platform platform, const BuildOptions& options)
    : engine_(std::move(platform)),
      settings_(Settings::make(options, engine_.device().info(), engine_.screen())) {
  engine_.device().set_property("statusBar", "hidden");
  if (engine_.device().info().kind == DeviceKind::ios) engine_.text_drop = 1.5f;
  owner_.after(250ms, [this] { start(); });
}

// The nodes go first, since their destroy hooks use the game.
App::~App() {
  engine_.shut_down();
}

void App::start() {
  engine_.log(fmt::format("Xxxxxxxxxxxxx {} {}.{} - {} xxxxxxxxxxxxxX", settings_.app_name,
                          settings_.app_version, target_name(settings_.target_platform).front(),
                          engine_.device().info().engine_build));
  Game& game = game_.emplace(engine_, settings_, log_);
  game.screen.add_black_bars(engine_.stage());
  error_handler_.emplace(game).handle_errors();
  print_r(game, game.session.to_json());
  start_services();

  // Listening starts only after game_ is filled, because on_key reads it at once.
  owner_.listen<KeyEvent>([this](const KeyEvent& key) { return on_key(key); });
  add_scenes(*this);
  engine_.scenes().go_to(scene_names::menu, effect_time);
}

void App::start_services() {
  if (!settings_.disable_remote_config) remote_config_.emplace(game()).get_config();
  if (settings_.use_device_language) follow_device_language();
  if (settings_.push_notifications) reminders_.emplace(game()).init();
  game().analytics.init_google_analytics();
  game().analytics.init_firebase_analytics();
  game().ads = &lib_ads_.emplace(game());
  crosspromo_.emplace(game());
  privacy_notice_.emplace(game());
}

void App::follow_device_language() {
  game().session.language_index.reset();
  // The callback is set before set_language() so that a language set during that call is not
  // missed. Reminders may be absent, either disabled or not yet created, hence the check.
  languages_.emplace(game()).on_language_set = [this] {
    if (reminders_ && reminders_->initialized()) reminders_->register_notifications(true);
  };
  languages_->set_language();
}

// A blocked key returns false, even for back. Otherwise back returns true in every phase,
// including while loading is shown, though only a key-down acts.
bool App::on_key(const KeyEvent& key) {
  if (game().key_event_blocked) {
    log_.plain("MAIN: KEY_EVENT_BLOCKED");
    return false;
  }
  if (key.is_back && key.phase == KeyPhase::down && !game().loading.shown()) {
    Scene* scene = engine_.scenes().current();
    if (!scene || !scene->on_back_button_pressed()) confirm_exit();
  }
  return key.is_back;
}

void App::confirm_exit() {
  constexpr LanguageTable built_in{"", "Confirmation", "Do you really want to exit?", "Yes", "No"};
  const LanguageTable& texts = game().texts ? *game().texts : built_in;
  const Alert alert{std::string{texts.native_confirm},
                    std::string{texts.native_do_exit},
                    {std::string{texts.native_yes}, std::string{texts.native_no}}};
  engine_.alerts().show(owner_, alert, [this](std::optional<int> button) {
    // An empty result never equals 1, so closing the alert without a button keeps the app running.
    if (button == 1) engine_.device().request_exit();
  });
}

}  // namespace nidrello
