/*
 * Lays out buttons that call the ad library's core directly, and keeps the video button in step
 * with rewarded video events. The table is built first; the video button is then found among the
 * panel's children by its starting text and given a listener. The actions refer to the core by
 * reference, so it must outlive the buttons.
 */
#include "lib_ads/debug/core_panel.hpp"

#include <fmt/core.h>

#include "engine/engine.hpp"
#include "engine/io/json.hpp"
#include "lib_ads/debug/test_panel.hpp"

namespace nidrello::ads {
namespace {

// The placement asked about by the video button, the readiness report and the label refresh after
// playback.
constexpr const char* placement = "hookname_1";

// One source for both texts, since the button is also searched for by the "not available" one.
const char* video_label(bool ready) {
  return ready ? "Show video" : "Video not available";
}

// Expects a panel whose children are all PushButtons, because the cast is unchecked. The first
// match wins, so a label to be looked up must be unique; no match throws.
PushButton& button_labelled(Group& panel, std::string_view label) {
  for (const auto& child : panel.children()) {
    auto& button = static_cast<PushButton&>(*child);
    if (button.label() == label) return button;
  }
  throw std::logic_error("the panel has no such button");
}

void follow_videos(LibAds& ads, PushButton& button) {
  button.listen<RewardedVideoEvent>(ads.guard([&ads, &button](const RewardedVideoEvent& event) {
    // A preload result only changes the label. Every other action goes on to the alert, where
    // success decides between thanks and no prize.
    if (event.action == AdAction::preload) return button.set_label(video_label(event.success));
    ads.engine().alerts().show(button, event.success
                                           ? Alert{"Thanks", "Thanks for watching.", {"No Problem"}}
                                           : Alert{"Huh", "No prize for you", {"Some other time"}});
    // Asks again after playback, since the video just watched may have been the only one ready.
    button.set_label(video_label(ads.is_video_ready(placement)));
  }));
}

}  // namespace

Group& test(LibAds& ads, Group& parent, Vec2 position) {
  // Shared by the table and the toggle, so the starting text already reflects the flag's current
  // value.
  const auto hidden_label = [&ads] {
    return fmt::format("Keep banner hidden {}", ads.keep_banner_hidden);
  };
  const auto toggle_hidden = [&ads, hidden_label](PushButton& button) {
    ads.keep_banner_hidden = !ads.keep_banner_hidden;
    button.set_label(hidden_label());
  };
  const auto show_video = [&ads](PushButton&) {
    // With no video ready the press ends at the check.
    if (ads.check_is_video_ready(placement)) ads.show_video();
  };
  const auto report_video = [&ads](PushButton&) {
    ads.utils().note("LIB_ADS_V2",
                     fmt::format("VIDEO READY: {}", ads.check_is_video_ready(placement)));
  };

  const TestPanel table{
      {
          {{"Init", [&ads](auto&) { ads.init(); }}},
          {{"Preload interstitial", [&ads](auto&) { ads.preload_interstitial(); }},
           {"Show interstitial", [&ads](auto&) { ads.show_interstitial("change_scene"); }},
           {"Interstitial BAD HOOK",
            [&ads](auto&) { ads.show_interstitial("i_am_a_bad_hook_name"); }}},
          {{"Show banner", [&ads](auto&) { ads.show_banner(); }},
           {"Hide banner", [&ads](auto&) { ads.hide_banner(); }},
           {"Show NEXT banner", [&ads](auto&) { ads.show_banner(true); }},
           {hidden_label(), toggle_hidden},
           {"Tovaki banner", [&ads](auto&) { ads.show_tovaki_banner(true); }}},
          {{"Show Panel", [&ads](auto&) { ads.show_panel(); }},
           {"Hide Panel", [&ads](auto&) { ads.hide_panel(); }}},
          {{"Load video", [&ads](auto&) { ads.preload_video(); }},
           {video_label(false), show_video},
           {"Is video ready", report_video}},
          {{"Change scene", [&ads](auto&) { ads.change_scene("change_scene"); }},
           {"Reset times", [&ads](auto&) { ads.reset_times(); }},
           {"Print roadmap", [&ads](auto&) { ads.utils().dump(ads.road_map().describe(), ""); }}},
          {{"Download settings", [&ads](auto&) { ads.get_remote_settings(); }}},
          {{"Loading screen", [&ads](auto&) { ads.show_ad_loading_screen(true); }}},
      },
      {0, 0},
      35,
  };
  Group& panel = table.build(parent, ads, position);
  // Has to come after build(), which creates the button, and before any relabelling, because the
  // lookup relies on the text from the table.
  follow_videos(ads, button_labelled(panel, video_label(false)));
  return panel;
}

}  // namespace nidrello::ads
