/*
 * Answers the engine's questions about the machine from SDL, POSIX and the C++ clock. The
 * constructor fills `info_` once with the locale, screen size and system details, while the time,
 * offset and heap size are worked out at each call.
 */
#include "platform/desktop/desktop_device.hpp"

#include <cctype>
#include <ctime>
#include <iostream>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/process.hpp"

namespace nidrello {
namespace {

Locale user_locale() {
  Locale locale;
  SDL_Locale* const preferred = SDL_GetPreferredLocales();
  // "C" names no language, so it leaves the default `Locale`, as does having no answer. Otherwise
  // "de" and "AT" are joined to "de_AT".
  if (preferred && preferred->language && std::string_view{preferred->language} != "C") {
    const std::string language = preferred->language;
    locale = Locale::parse(preferred->country ? language + "_" + preferred->country : language);
  }
  SDL_free(preferred);
  return locale;
}

}  // namespace

DesktopDevice::DesktopDevice(std::optional<Vec2> screen_pixels) : info_{.locale = user_locale()} {
  if (screen_pixels) info_.screen_pixels = *screen_pixels;
  utsname system{};
  if (uname(&system) != 0) return;
  info_.platform_version = system.release;
  info_.details = {{"architectureInfo", system.machine}, {"name", system.nodename}};
}

WallTime DesktopDevice::wall_time() const {
  return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::chrono::seconds DesktopDevice::utc_offset() const {
  tzset();
  // `timezone` counts seconds west of UTC, hence the sign: one hour east is -3600 there and 3600
  // here.
  return std::chrono::seconds{-timezone};
}

void DesktopDevice::log(std::string_view line) {
  std::cerr << line << '\n';
}

// The colon is looked for first because `front` needs a string that is not empty.
bool DesktopDevice::open_url(const std::string& url) {
  // The address is the one argument of the system's opener, which must not take it for an option.
  const bool has_scheme =
      url.find(':') != std::string::npos && std::isalpha(static_cast<unsigned char>(url.front()));
  return has_scheme && SDL_OpenURL(url.c_str()) == 0;
}

std::size_t DesktopDevice::heap_bytes() const {
  return process::heap_bytes();
}

}  // namespace nidrello
