/*
 * Asks an Android device for sticky immersive mode once at construction and again on each
 * SetAndroidSystemUiVisibility event. A closed alert and a resume merely dispatch that event, so
 * the property is set in one place, apply().
 */
#include "app/system_ui.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"

namespace nidrello {
namespace {

constexpr const char* tag = "LIB_SYSTEM_UI";

}  // namespace

SystemUi::SystemUi(Engine& engine, const Settings& settings, const DebugLog& log)
    : Owner(engine), log_(log) {
  const DeviceInfo& device = engine.device().info();
  const bool android = device.kind == DeviceKind::android;
  // The limit is inclusive: with a minimum of 19, API 18 is left out and API 19 is in.
  const bool immersive = android && device.android_api >= settings.lib_system_ui_min_api;
  log_(tag, fmt::format("min_android_api: {}", settings.lib_system_ui_min_api));
  log_(tag, fmt::format("init: {}setting setAndroidSystemUiVisibility listeners - {}",
                        immersive ? "" : "not ",
                        android ? fmt::format("android api: {}", device.android_api)
                                : fmt::format("not android platform: {}", device.platform_name())));
  // Other devices get the log lines above but no listeners, so a SetAndroidSystemUiVisibility
  // event dispatched there changes nothing here.
  if (!immersive) return;

  listen<SetAndroidSystemUiVisibility>([this](auto) { apply(); });
  listen<AlertClosed>([&engine](auto) { engine.dispatch(SetAndroidSystemUiVisibility{}); });
  listen<SystemEvent>([&engine](SystemEvent event) {
    if (event == SystemEvent::resume) engine.dispatch(SetAndroidSystemUiVisibility{});
  });
  apply();
}

void SystemUi::apply() const {
  // Listened for only where immersive mode applies.
  log_(tag, "setAndroidSystemUiVisibility: true");
  log_(tag, fmt::format("setAndroidSystemUiVisibility: immersiveSticky (API {})",
                        engine().device().info().android_api));
  engine().device().set_property("androidSystemUiVisibility", "immersiveSticky");
}

}  // namespace nidrello
