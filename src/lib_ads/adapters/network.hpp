#pragma once

#include <map>

#include "lib_ads/ad_utils.hpp"
#include "lib_ads/adapters/answers.hpp"

namespace nidrello::ads {

/// What a plugin call's arguments are taken from. A hook's call has only the `AdUnit` half.
struct CallSource {
  AdUtils& utils;
  const InitParams& params;
};

/// One argument of a plugin call. Absent ones at the end of a call are left out.
struct Arg {
  Json (*value)(const CallSource&);
  bool required = false;
};

/// Without this argument the call is not made.
constexpr Arg needs(Arg arg) {
  return {arg.value, true};
}

namespace arg {
extern const Arg pid, sid, tid, sid_list;
extern const Arg edge, size, orientation;
extern const Arg consent, gdpr, test_mode, debug;
extern const Arg absent, no;
}  // namespace arg

struct Call {
  std::string_view operation;
  std::vector<Arg> args;
};

/// How a network serves one kind of ad.
struct Serving {
  Call load;
  Call show;
  std::optional<Call> ready;  ///< When there is one, a show waits for its yes.
};

/// A command function that stands in for the plugin on some targets.
struct Bridge {
  std::string_view function;
  bool on_ios = false;  ///< As well as on Windows.
  /// The command for each of the plugin's operations; one that is not listed is not sent.
  std::map<std::string_view, Call> commands;
};

/// All that sets one ad network apart, short of code of its own.
struct Network {
  enum class InitCounts { always, with_ids, with_ids_and_plugin };
  enum class Logged { always, with_ids };

  std::string_view key;
  std::string_view event;       ///< The name of its native answers.
  std::string_view dump_title;  ///< Where it is not the key in upper case.

  bool ios_plugin = true;  ///< Android always has one.
  std::optional<Bridge> bridge;
  Call debug_mode{"SetDebugMode", {arg::debug}};

  Call init;
  std::vector<Call> after_init;
  InitCounts init_counts = InitCounts::always;

  std::optional<Serving> banner, interstitial, interstitial_video, rewarded_video, native_ad;
  bool destroys_banners = false;
  /// Readiness of the rewarded video is remembered from the answers, not asked of the plugin.
  bool caches_readiness = false;

  /// What the debug log says when the plugin lacks one of these operations; the others go unsaid.
  std::map<std::string_view, std::string_view> missing_lines;
  bool logs_system_events = true;

  Logged init_logged = Logged::always;
  Logged loads_logged = Logged::with_ids;
  Logged shows_logged = Logged::always;
  std::string_view video_logged_as = "video";

  Answers answers = Answers::standard();
};

/// The debug lines of a plugin that may lack the banner operations.
std::map<std::string_view, std::string_view> optional_banner_lines();

}  // namespace nidrello::ads
