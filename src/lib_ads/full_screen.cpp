/*
 * Takes interstitials and rewarded videos from preload to close, each type through its own
 * waterfall of hooks. A preload asks one provider at a time; its answer comes back as an AdEvent,
 * and a failure leads on to another preload. Showing needs a loaded hook whose provider has an
 * adapter, and hides banner and panel first. Both types share the time of the last ad and the flag
 * that one was tried, so a finished video also holds back the next interstitial. Closing an ad
 * sets the timers for the next preload and, on iOS, brings the sound back.
 */
#include <algorithm>

#include <fmt/core.h>

#include "core/game.hpp"
#include "lib_ads/ad_loading_screen.hpp"
#include "lib_ads/debug/simulated_ads.hpp"
#include "lib_ads/lib_ads.hpp"

namespace nidrello::ads {
namespace {

Duration short_preload_time(AdType type) {
  return type == AdType::video ? 3s : 5s;
}

}  // namespace

// Both waterfalls

void LibAds::preload(AdType type) {
  if (!can_serve(type)) return;
  Waterfall& waterfall = *road_map_.find(type);
  const Hook* hook = waterfall.next_to_load(conditions());
  // With no hook left to try, the waterfall starts over from a timer and not within this call, so
  // a run of failed answers cannot go round without a pause.
  if (!hook) {
    const Duration delay = waterfall.any_capped() ? short_preload_time(type) : restart_after_time;
    waterfall.reset();
    return set_preload_timer(type, delay);
  }
  if (AdAdapter* adapter = server_of(*hook)) {
    waterfall.listen_to = hook->p;  // First, since the answer may come inside the call.
    adapter->load(*hook->ty, *hook);
  }
}

// Records an answer only while a hook is current and the provider is the one last asked; a late
// answer from another is noted and dropped. True means recorded, not loaded: the caller still has
// to look at event.success.
bool LibAds::accept_answer(AdType type, const AdEvent& event) {
  Waterfall& waterfall = *road_map_.find(type);
  const char* name = type == AdType::video ? "rewarded video" : "interstitial";
  if (!waterfall.current()) {
    note(fmt::format("{} counter not set, exiting listener", name));
  } else if (waterfall.listen_to != event.provider) {
    note(fmt::format("{} providers dont match, ignoring preload event", name));
  } else {
    waterfall.note_answer(event.success, engine().wall_time());
    set_preload_timer(type);
    return true;
  }
  return false;
}

void LibAds::show_loaded(Waterfall& waterfall, AdAdapter& adapter) {
  // Needs a current hook, which both callers make sure of through loaded(). It is copied, so the
  // adapter gets the hook as it stood before note_show().
  const Hook hook = *waterfall.current();
  hide_banner(false, true);
  hide_panel(true);
  show_ad_loading_screen(true);
  waterfall.note_show();
  adapter.show(*hook.ty, hook);
}

// Interstitials

bool LibAds::is_interstitial_available() {
  return can_serve(AdType::interstitial) && road_map_.find(AdType::interstitial)->loaded();
}

bool LibAds::is_valid_hook_name(std::string_view name) const {
  return std::ranges::count(road_map_.hook_names, name) > 0;
}

// The first call goes by the hook's s alone, and a null hook is refused; later calls go by the
// time since the last ad. If the minimum were 60s, a call 45s after an ad would be refused and one
// at 60s allowed. Because of abs, a clock set back by at least the minimum also passes.
bool LibAds::should_show_interstitial(const Hook* hook) {
  const WallTime now = engine().wall_time();
  const bool allowed = std::exchange(was_tried_before_, true)
                           ? abs(now - global_last_ad_shown_) >= min_time_between_ads_
                           : hook && hook->s;
  // A yes stamps the time at once, before any ad is on screen, so this is no mere query: asking
  // again straight away is measured from this moment.
  if (allowed) {
    data_.last_suspend = global_last_ad_shown_ = now;
    save_data();
  }
  return allowed;
}

bool LibAds::show_interstitial(std::string_view hook_name, bool force, bool no_panel_next) {
  if (road_map_.interstitials_disabled) return false;
  if (!is_valid_hook_name(hook_name)) {
    note(fmt::format("show_interstitial() - bad hook name: {}", hook_name));
    return false;
  }
  if (!can_serve(AdType::interstitial)) return false;

  Waterfall& waterfall = *road_map_.find(AdType::interstitial);
  const Hook* hook = waterfall.loaded();
  // Nothing is kept for later: the call starts a preload and is refused, and the game has to ask
  // again.
  if (!hook) {
    preload_interstitial();
    return false;
  }
  AdAdapter* adapter = server_of(*hook);
  // With force the time rule is neither asked nor stamped.
  if ((!force && !should_show_interstitial(hook)) || !adapter) return false;
  panel_disabled_on_next_show_ = no_panel_next;
  show_loaded(waterfall, *adapter);
  return true;
}

bool LibAds::change_scene(std::string_view hook_name) {
  if (!can_serve(AdType::interstitial)) return false;
  const int threshold = debug_.change_scene_max_counter.value_or(build().change_scene_max_counter);
  // With a threshold of 3, two calls are refused and the third goes on to the other checks. The
  // count is cleared only when all pass, so a refused scene change leaves the next one due.
  // should_show_interstitial comes last because its yes stamps the time.
  if (++change_scene_counter_ < threshold || !is_valid_hook_name(hook_name) ||
      !should_show_interstitial(road_map_.find(AdType::interstitial)->current())) {
    return false;
  }
  change_scene_counter_ = 0;
  // Forced, since the time rule has just said yes and stamped the time; a second question would be
  // measured from that stamp.
  show_interstitial(hook_name, true);
  return true;
}

void LibAds::on_interstitial_event(const AdEvent& event) {
  if (event.action == AdAction::preload) {
    // A failed answer moves on to the next hook at once, where a failed video waits 3s.
    if (accept_answer(AdType::interstitial, event) && !event.success) preload_interstitial();
  } else if (event.action == AdAction::closed) {
    // Stamped again, so that the minimum time runs from the end of the ad and not from its start.
    global_last_ad_shown_ = engine().wall_time();
    set_preload_timer(AdType::banner, 1s);
    set_preload_timer(AdType::interstitial, short_preload_time(AdType::interstitial));
    engine().dispatch(InterstitialClose{});
    on_ios_ads_event(true);
  } else if (event.action == AdAction::displayed && event.provider != "tovaki") {
    on_ios_ads_event(false);
  }
}

// Rewarded videos

bool LibAds::is_video_ready(const std::string& placement, bool check_only) {
  // Loaded simulated ads answer alone, ahead of the waterfall and the placement's limits.
  if (simulated_ads_ && simulated_ads_->loaded())
    return simulated_ads_->ready(AdKind::rewarded_video);
  if (!can_serve(AdType::video)) return false;
  const Hook* hook = road_map_.find(AdType::video)->current();
  AdAdapter* adapter = hook ? server_of(*hook) : nullptr;
  if (!adapter) return false;
  if (!adapter->is_rewarded_video_ready(*hook)) {
    // A timer already set is left alone, or a game that asks repeatedly would keep pushing the
    // preload back. With check_only the question sets no timer.
    if (!check_only && !preload_timers_.contains(AdType::video))
      set_preload_timer(AdType::video, 1s);
    return false;
  }

  const auto limits = hook->limits.find(placement);
  // A placement that the hook has no limits for may be shown at any time.
  if (limits == hook->limits.end()) return true;
  const bool allowed = data_.within_limits(placement, limits->second, engine().wall_time());
  if (data_.views.contains(placement)) save_data();
  return allowed;
}

void LibAds::show_video(const std::string& placement) {
  if (simulated_ads_ && simulated_ads_->loaded())
    return simulated_ads_->show(AdKind::rewarded_video);
  if (!can_serve(AdType::video)) return;
  Waterfall& waterfall = *road_map_.find(AdType::video);
  AdAdapter* adapter = waterfall.loaded() ? server_of(*waterfall.loaded()) : nullptr;
  if (!adapter) return;
  // The view counts from the request to show. An empty placement records none, and the limits are
  // not looked at here but in is_video_ready.
  if (!placement.empty()) {
    data_.views[placement].push_back(engine().wall_time());
    save_data();
  }
  show_loaded(waterfall, *adapter);
}

void LibAds::end_video(bool success) {
  engine().dispatch(RewardedVideoEvent{AdAction::playback_ended, success});
  set_preload_timer(AdType::video, short_preload_time(AdType::video));
  set_preload_timer(AdType::banner, 1s);
}

void LibAds::on_video_event(const AdEvent& event) {
  switch (event.action) {
    case AdAction::preload:
      if (!accept_answer(AdType::video, event)) return;
      if (!event.success) set_preload_timer(AdType::video, short_preload_time(AdType::video));
      engine().dispatch(RewardedVideoEvent{AdAction::preload, event.success});
      return;
    case AdAction::displayed: rewarded_video_success_ = false; return on_ios_ads_event(false);
    case AdAction::playback_ended:
      global_last_ad_shown_ = engine().wall_time();
      // From here even a first interstitial has to wait out the minimum time after this video.
      was_tried_before_ = true;
      end_video(rewarded_video_success_ = event.success);
      return on_ios_ads_event(true);
    case AdAction::closed:
      // After a successful playback the close only clears the flag, as the result has been sent. A
      // close with no success before it, as when the viewer leaves early, reports the failure
      // itself.
      if (!std::exchange(rewarded_video_success_, false)) end_video(false);
      return on_ios_ads_event(true);
    default: return;
  }
}

// Around both

void LibAds::show_ad_loading_screen(bool show, bool force) {
  if (!build().show_ad_loading_screen && !force) return;
  // The old screen goes in either case, so a repeated show never leaves two.
  ad_loading_screen_.destroy();
  if (show) ad_loading_screen_ = engine().stage().add<AdLoadingScreen>(utils_.game());
}

// On iOS a network's ad does not silence the game by itself.
void LibAds::on_ios_ads_event(bool ad_ended) {
  if (build().target_platform != Target::itunes) return;
  const auto set_silenced = [this](bool silenced) {
    Game& game = utils_.game();
    for (Channel channel = 1; channel <= Mixer::channel_count; ++channel) {
      // Music that the player has switched off stays paused when the ad ends, while the other
      // channels resume.
      const bool switched_off = channel == game.sounds.music_channel() && !game.sounds.music_on();
      engine().mixer().set_paused(channel, silenced || switched_off);
    }
    engine().mixer().set_master_volume(silenced ? 0.0001f : 1);
  };
  if (ad_ended) {
    // Silence comes at once, sound a second after the ad. The lambda is captured by value because
    // this call has returned by then.
    after(1s, [set_silenced] { set_silenced(false); });
  } else {
    set_silenced(true);
  }
}

}  // namespace nidrello::ads
