#pragma once

#include <string_view>

#include "lib_ads/ad_adapter.hpp"

namespace nidrello::ads {

/// The `type` of a native answer.
namespace native_type {
inline constexpr std::string_view banner = "banner";
inline constexpr std::string_view interstitial = "interstitial";
inline constexpr std::string_view rewarded = "rewardedVideo";
inline constexpr std::string_view panel = "panelView";
inline constexpr std::string_view native_ad = "native_ad";
}  // namespace native_type

/// What one word of a plugin means.
struct Answer {
  std::string_view type;
  std::string_view status;
  std::string_view analytics;
  std::optional<AdAction> action;  ///< None: it is only logged.
  bool success = false;
  bool passes_info = false;

  AdEventName event_name() const;
};

/// A network's words. Most are told as the common ones with a few changes.
class Answers {
 public:
  Answers(std::initializer_list<Answer> rows = {}) : rows_(rows) {}

  /// The common words for interstitials and rewarded videos.
  static Answers standard();

  Answers& with_banners();
  Answers& with(std::initializer_list<Answer> rows);
  Answers& renamed(std::string_view type, std::string_view status, std::string_view own_status);
  Answers& without(std::string_view type, std::string_view status);
  Answers& without(std::string_view type);
  Answers& without_info();

  const Answer* find(std::string_view type, std::string_view status) const;

 private:
  std::vector<Answer> rows_;
};

}  // namespace nidrello::ads
