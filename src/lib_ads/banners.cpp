/*
 * Runs the banner and panel waterfalls: it picks a hook, has its adapter load it, and on the
 * answer either keeps it or moves on to the next. The keep_banner_hidden and keep_panel_hidden_
 * flags remember an explicit hide, so that retries do not bring the ad back. The banner also has a
 * border image and a house banner, which stands in until a network's banner first succeeds.
 */
#include "core/game.hpp"
#include "lib_ads/lib_ads.hpp"

namespace nidrello::ads {

// Banners

bool LibAds::banners_on() {
  return !build().banners_disabled && ad_unit_enabled(AdType::banner) &&
         road_map_.find(AdType::banner);
}

// Needs a banner waterfall with at least one hook, so callers check banners_on() first. The first
// hook decides for all of them.
bool LibAds::banner_at_bottom() {
  return road_map_.find(AdType::banner)->hooks().front().y_align == "bottom";
}

// An explicit show passes keep as false and lifts an earlier hide; a retry passes true and
// respects it. The result does not say that a banner is visible: true is also returned when
// nothing can be served now.
bool LibAds::show_banner(bool next, bool keep) {
  if (!banners_on()) {
    note("show_banner() - banners disabled");
    return false;
  }
  if (!keep) keep_banner_hidden = false;
  if (keep_banner_hidden) return false;
  show_banner_border(true);
  if (!can_serve(AdType::banner)) return true;

  const Hook* hook = road_map_.find(AdType::banner)->next_to_place(next, conditions());
  // With no hook left to place, the waterfall is tried again after restart_after_time.
  if (!hook) {
    set_preload_timer(AdType::banner, restart_after_time);
    return false;
  }
  if (AdAdapter* adapter = server_of(*hook)) adapter->load(AdKind::banner, *hook);
  return true;
}

void LibAds::hide_banner(bool destroy, bool keep) {
  if (!keep) keep_banner_hidden = true;
  if (const Waterfall* waterfall = road_map_.find(AdType::banner)) {
    // Goes through every hook, not just the one last shown.
    for (const Hook& hook : waterfall->hooks()) {
      AdAdapter* adapter = road_map_.provider(hook.p)->lib;
      if (adapter && destroy) adapter->destroy_banner(hook);
      if (adapter && !destroy) adapter->hide(AdKind::banner, hook);
    }
  }
  show_banner_border(false, destroy);
  show_tovaki_banner(false);
}

// Works on the whole banner waterfall, not on a single network.
void LibAds::show_admob_banner(bool on) {
  if (on) {
    show_banner();
  } else {
    hide_banner();
  }
}

void LibAds::on_banner_event(const AdEvent& event) {
  if (event.action != AdAction::show) return;
  road_map_.find(AdType::banner)->note_answer(event.success, engine().wall_time());
  set_preload_timer(AdType::banner);
  // Moves to the next hook with keep set, so that a failure arriving after a hide does not undo
  // it.
  if (!event.success) return void(show_banner(true, true));

  // Must come before the flag below: once tovaki_banner_disabled is set, show_tovaki_banner
  // returns at once and the house banner would stay on screen.
  show_tovaki_banner(false);
  tovaki_banner_disabled = true;
  preload_after_time_[AdType::banner] = 5s;
}

void LibAds::show_banner_border(bool show, bool destroy) {
  if (show && banners_on()) {
    if (keep_banner_hidden) return;
    // Made on the first show, and again on the next one after a destroy.
    if (!banner_bg_) {
      banner_bg_ = engine().stage().add_image("lib_ads/lib_ads_banner.png", {570, 60});
      banner_bg_->anchor = reference::top_centre;
      banner_bg_->swallow_touches();
    }
    const auto& screen = utils_.game().screen;
    // In landscape the offset of -8 puts a top border at top - 8 and a bottom one at bottom + 8;
    // otherwise it sits exactly on the edge.
    const float offset = build().orientation == "landscape" ? -8 : 0;
    const bool bottom = banner_at_bottom();
    banner_bg_->rotation = bottom ? 180 : 0;
    banner_bg_->move_to({engine().screen().content.centre().x,
                         bottom ? screen.bottom - offset : screen.top + offset});
  }
  if (!show && destroy) banner_bg_.destroy();
  if (banner_bg_) banner_bg_->visible = show;
}

void LibAds::show_tovaki_banner(bool show) {
  if (!banners_on() || tovaki_banner_disabled) return;
  // Hidden first in every case, so a show while keep_banner_hidden is set still ends with no house
  // banner.
  house_banner_.hide();
  if (show && !keep_banner_hidden) house_banner_.show(banner_at_bottom());
}

// The panel

void LibAds::preload_panel(bool next) {
  if (!can_serve(AdType::panel)) return;
  const Hook* hook = road_map_.find(AdType::panel)->next_to_place(next, conditions());
  if (AdAdapter* adapter = hook ? server_of(*hook) : nullptr) adapter->load(AdKind::panel, *hook);
}

bool LibAds::show_panel(bool hide, bool keep) {
  // Hiding sets the flag and a plain show clears it; only hide false with keep true leaves it as
  // it was.
  if (hide || !keep) keep_panel_hidden_ = hide;
  // The one-time skip is used up only when the panel is not kept hidden, because || stops at the
  // first true.
  if (keep_panel_hidden_ || std::exchange(panel_disabled_on_next_show_, false)) return false;

  const Hook* hook = can_serve(AdType::panel) ? road_map_.find(AdType::panel)->loaded() : nullptr;
  if (AdAdapter* adapter = hook ? server_of(*hook) : nullptr) {
    adapter->show(AdKind::panel, *hook);
  } else {
    // Nothing is loaded yet, so the next hook is requested; on_panel_event shows the panel once it
    // succeeds. The true returned below covers this case too.
    preload_panel(true);
  }
  return true;
}

void LibAds::hide_panel(bool keep) {
  if (!keep) keep_panel_hidden_ = true;
  const Waterfall* waterfall = road_map_.find(AdType::panel);
  if (!waterfall) return;
  for (const Hook& hook : waterfall->hooks()) {
    if (AdAdapter* adapter = server_of(hook)) adapter->hide(AdKind::panel, hook);
  }
}

void LibAds::on_panel_event(const AdEvent& event) {
  if (event.action != AdAction::preload) return;
  road_map_.find(AdType::panel)->note_answer(event.success, engine().wall_time());
  if (event.success) {
    // keep is true, so a panel hidden while it was loading stays hidden.
    show_panel(false, true);
  } else {
    preload_panel(true);
  }
}

}  // namespace nidrello::ads
