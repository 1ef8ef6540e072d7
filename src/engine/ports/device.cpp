/*
 * Splits locale identifiers into their parts and names the platform.
 */
#include "engine/ports/device.hpp"

namespace nidrello {

// Drops what follows a dot or an at sign, then takes the first part as the language and the last
// as the country: "zh-Hant-TW" gives "zh" and "TW", and "de" leaves the country empty.
Locale Locale::parse(std::string_view identifier) {
  identifier = identifier.substr(0, identifier.find_first_of(".@"));
  const std::size_t separator = identifier.find_first_of("_-");
  const std::string language{identifier.substr(0, separator)};
  const std::string country{separator == std::string_view::npos
                                ? ""
                                : identifier.substr(identifier.find_last_of("_-") + 1)};
  return {std::string{identifier}, language, language, country};
}

std::string_view DeviceInfo::platform_name() const {
  switch (kind) {
    case DeviceKind::android: return "Android";
    case DeviceKind::ios: return "iPhone OS";
    case DeviceKind::windows: return "Win";
    case DeviceKind::simulator: break;
  }
  return "Linux";
}

}  // namespace nidrello
