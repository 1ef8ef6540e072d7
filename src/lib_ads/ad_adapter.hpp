#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/basics/owner.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello::ads {

/// `interstitial_video` is a skippable video in an interstitial's place.
enum class AdKind { banner, interstitial, interstitial_video, rewarded_video, panel, native_ad };

/// What adapters read of a hook. One with nothing set stands for no hook at all.
struct AdUnit {
  std::optional<std::string> pid, sid, tid;
  std::optional<std::string> y_align, size, banner_size;
  std::optional<double> banner_width, banner_height;
  std::optional<std::string> url_params;

  bool operator==(const AdUnit&) const = default;
};

struct InitParams : AdUnit {
  /// In place of `sid`, for the networks that want those of all their hooks.
  std::optional<std::vector<std::string>> sid_list;
  std::vector<AdKind> kinds;  ///< Of the network's hooks.
  std::optional<bool> restrict_device_id;
};

enum class AdEventName {
  banner_event,
  interstitial_event,
  video_event,
  panel_event,
  native_ad_event
};
enum class AdAction { show, preload, displayed, closed, playback_ended, clicked, is_loaded };

/// Event: a network's answer, in the words that the mediation core understands.
struct AdEvent {
  AdEventName name;
  std::string provider;
  AdAction action;
  bool success = false;  ///< Counts with `show`, `preload` and `playback_ended`.
  std::optional<std::string> info;
  const Json* native = nullptr;  ///< The answer that caused it, if any; only during the dispatch.
  const Json* data = nullptr;    ///< What a network adds to a finished playback; likewise.
};

/// Stands between the mediation core and one ad network. A load is answered with an `AdEvent`,
/// perhaps inside the call and perhaps never. A call for a kind that is not served does nothing.
class AdAdapter : public Owner {
 public:
  using Owner::Owner;

  /// Acts once; the core calls it again whenever it applies settings.
  virtual void init(const InitParams& params) = 0;

  virtual bool serves(AdKind kind) const = 0;

  /// A banner shows as soon as it has loaded.
  virtual void load(AdKind kind, const AdUnit& hook) = 0;
  virtual void show(AdKind kind, const AdUnit& hook) = 0;
  virtual void hide(AdKind /*kind*/, const AdUnit& /*hook*/) {}

  /// Networks that cannot remove a banner hide it.
  virtual void destroy_banner(const AdUnit& hook) { hide(AdKind::banner, hook); }

  /// Answers at once.
  virtual bool is_rewarded_video_ready(const AdUnit& /*hook*/) { return false; }

  virtual void on_system_event(SystemEvent /*event*/) {}
};

}  // namespace nidrello::ads
