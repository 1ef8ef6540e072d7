/*
 * Builds the settings of one build in layers: the defaults in the struct, then values from the
 * build options, device and screen, then the target's own switches, and last the caller's hook.
 * Later layers overwrite earlier ones, so their order matters. It also turns targets into names
 * and back.
 */
#include "core/settings.hpp"

#include <fmt/core.h>

namespace nidrello {
namespace {

// In the order of `Target`, because both conversions use the position: "amazon" is at index 2,
// which casts to `Target::amazon`. A new target must take the same place in both lists.
constexpr std::string_view target_names[] = {"vastrelo", "play", "amazon", "itunes", "windows"};

std::vector<Reminder> reminders() {
  return {
      {"Help kids get dressed. 👶", 1},
      {"Baby needs a doctor. \U0001F9D1\u200D\u2695\uFE0F", 2},
      {"🍫 Make a chocolate-banana toast. 🍌", 3},
      {"🥕 Prepare meals for kids! 🥦", 2},
      {"Get ready to babysit. 🤱", 2},
      {"Lunch time! 🍲", 1},
      {"🎀 Design the cutest outfit. 🎀", 2},
      {"Be creative and make an origami. \u2702\uFE0F", 3},
      {"Solve puzzles and train your brain. 🧩", 3},
      {"Feed your hungry baby. 🍼", 3},
  };
}

// Counts from 1 in hexadecimal, padded with zeros to 32 digits: number 26 ends in 1A or 1a, by the
// case asked for.
std::vector<std::string> made_up_device_ids(int count, bool upper_case) {
  std::vector<std::string> ids;
  for (int i = 1; i <= count; ++i)
    ids.push_back(upper_case ? fmt::format("{:032X}", i) : fmt::format("{:032x}", i));
  return ids;
}

void apply_target(Settings& s) {
  switch (s.target_platform) {
    case Target::vastrelo:
      s.premium_version = true;
      s.enterprise_build = false;
      s.hide_crosspromo = s.hide_gdpr_notice = s.hide_privacy_button = true;
      s.disable_remote_config = true;
      s.use_device_language = true;
      break;
    case Target::play:
      s.show_ads = true;
      s.ads_provider_mode = "config";
      s.google_firebase = true;
      s.review_url = s.android_url;
      break;
    case Target::amazon: s.review_url = s.amazon_url; break;
    case Target::itunes:
      s.nativeutils_disabled = true;
      s.parental_gate = true;
      s.review_url = s.ios_url;
      break;
    case Target::windows:
      s.banners_disabled = false;
      s.google_firebase = true;
      break;
  }
  // Derived after the switch, as the cases settle `show_ads` and `review_url`. Targets that set no
  // review address leave `short_url` empty too.
  s.ads_free = !s.show_ads;
  s.short_url = s.review_url;
}

}  // namespace

std::optional<Target> parse_target(std::string_view name) {
  for (std::size_t i = 0; i < std::size(target_names); ++i) {
    if (target_names[i] == name) return static_cast<Target>(i);
  }
  return std::nullopt;
}

std::string_view target_name(Target target) {
  return target_names[static_cast<int>(target)];
}

Settings Settings::make(const BuildOptions& options, const DeviceInfo& device,
                        const Screen& screen) {
  Settings s;
  s.target_platform = options.target;
  s.debug = s.ads_test_mode = options.debug;
  s.force_simulated_ads = options.debug && device.kind == DeviceKind::simulator;
  s.show_ad_loading_screen = screen.safe.width() < screen.actual.width();
  // That one Android version cannot speak to the servers securely.
  if (device.kind == DeviceKind::android && device.android_api == 19) s.network_mode = "http://";
  // One copy for each member of `Hosts`; a member added there would keep its default unless this
  // list grows with it.
  if (const auto& host = options.host) s.hosts = {*host, *host, *host, *host, *host, *host};
  s.notifications = reminders();
  s.ad_accounts.play_test_devices = made_up_device_ids(77, true);
  s.ad_accounts.itunes_test_devices = made_up_device_ids(26, false);
  apply_target(s);
  // Runs after the derived values are set, so a hook that changes `show_ads` must also change
  // `ads_free`, and likewise `review_url` and `short_url`.
  if (options.adjust_settings) options.adjust_settings(s);
  return s;
}

}  // namespace nidrello
