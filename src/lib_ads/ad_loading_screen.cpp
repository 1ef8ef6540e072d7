/*
 * Covers the screen from construction and destroys itself at the first of four signals: a late
 * enough tap, the two-second timer, a closed interstitial or a finished rewarded playback.
 */
#include "lib_ads/ad_loading_screen.hpp"

#include "core/game.hpp"
#include "lib_ads/lib_ads.hpp"

namespace nidrello::ads {

AdLoadingScreen::AdLoadingScreen(Game& game) : DisplayObject(game) {
  const Rect screen = engine().screen().actual;
  move_to(screen.centre());
  add_rect(screen.size(), {}, black);

  // A tap in the first half second leaves the cover up.
  after("add_touch", 500ms, [this] { can_close_ = true; });
  after("auto_close", 2000ms, [this] { destroy(); });
  on_touch([this](const Touch& touch) {
    if (touch.began() && can_close_) destroy();
    return true;
  });
  listen<InterstitialClose>([this](InterstitialClose) { destroy(); });
  listen<RewardedVideoEvent>([this](const RewardedVideoEvent& event) {
    // Other video events, such as displayed or clicked, do not remove it.
    if (event.action == AdAction::playback_ended) destroy();
  });
}

}  // namespace nidrello::ads
