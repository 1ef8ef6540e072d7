/*
 * Holds the table that gives a plugin's words their meaning: the analytics name, the action and
 * whether it counts as success. A network starts from the standard rows or its own list, adjusts
 * them through chained calls that change the table in place, and `find` then looks up a type and
 * status.
 */
#include "lib_ads/adapters/answers.hpp"

namespace nidrello::ads {

using namespace native_type;
using enum AdAction;

// Any type not named here, even an unknown one, counts as an interstitial.
AdEventName Answer::event_name() const {
  if (type == banner) return AdEventName::banner_event;
  if (type == rewarded) return AdEventName::video_event;
  if (type == panel) return AdEventName::panel_event;
  if (type == native_ad) return AdEventName::native_ad_event;
  return AdEventName::interstitial_event;
}

Answers Answers::standard() {
  return {
      {interstitial, "loaded", "interstitial_loaded", preload, true},
      {interstitial, "noads", "interstitial_noads", preload, false, true},
      {interstitial, "opened", "interstitial_displayed", displayed},
      {interstitial, "closed", "interstitial_closed", closed},
      {interstitial, "clicked", "interstitial_clicked"},
      {rewarded, "loaded", "rewarded_loaded", preload, true},
      {rewarded, "noads", "rewarded_noads", preload, false},
      {rewarded, "show_video_started", "rewarded_displayed", displayed},
      {rewarded, "show_video_finished", "rewarded_finished", playback_ended, true},
      {rewarded, "show_video_error", "rewarded_error", playback_ended, false},
      {rewarded, "show_video_aborted", "rewarded_aborted", playback_ended, false},
      {rewarded, "clicked", "rewarded_clicked"},
  };
}

Answers& Answers::with_banners() {
  return with({
      {banner, "loaded", "banner_loaded", show, true},
      {banner, "noads", "banner_noads", show, false},
      {banner, "clicked", "banner_clicked"},
  });
}

Answers& Answers::with(std::initializer_list<Answer> rows) {
  rows_.insert(rows_.end(), rows);
  return *this;
}

// Changes the matched word only and leaves the row's analytics name and action alone; a pair that
// is not in the table is ignored. The new word is kept as a view, so its text must outlive the
// table, as a literal does.
Answers& Answers::renamed(std::string_view type, std::string_view status,
                          std::string_view own_status) {
  for (Answer& row : rows_) {
    if (row.type == type && row.status == status) row.status = own_status;
  }
  return *this;
}

Answers& Answers::without(std::string_view type, std::string_view status) {
  std::erase_if(rows_, [&](const Answer& row) { return row.type == type && row.status == status; });
  return *this;
}

Answers& Answers::without(std::string_view type) {
  std::erase_if(rows_, [&](const Answer& row) { return row.type == type; });
  return *this;
}

Answers& Answers::without_info() {
  for (Answer& row : rows_) row.passes_info = false;
  return *this;
}

// The first match wins, so a row added by `with` for a pair already present has no effect unless
// the old one is removed or renamed. Changing the table can invalidate the returned pointer.
const Answer* Answers::find(std::string_view type, std::string_view status) const {
  for (const Answer& row : rows_) {
    if (row.type == type && row.status == status) return &row;
  }
  return nullptr;
}

}  // namespace nidrello::ads
