/*
 * Turns a press on the title button into a squash, at whose end the service opens the panel.
 * Events drive the rest: the remote configuration leads to set_shown, and news of the app list to
 * set_marked. Squash, entrance and exit share the name "transition", and set_shown cancels what
 * runs before it starts its own.
 */
#include "services/crosspromo/more_games_button.hpp"

#include <utility>

#include "core/ui_effects.hpp"
#include "services/crosspromo/crosspromo.hpp"
#include "services/crosspromo/press.hpp"
#include "services/remote_config.hpp"

namespace nidrello::crosspromo {

struct MoreGamesButton::Look {
  const char* picture;
  Vec2 size;
  Vec2 mark_size;
  Vec2 mark_position;

  // Both looks are static, so the reference kept in look_ stays valid.
  static const Look& of(bool mini) {
    static constexpr Look large{"cross_v3/more_tovaki_games.png", {88, 83}, {25, 25}, {35, -12}};
    static constexpr Look small{"cross_v3/more_tovaki_mini.png", {55, 33}, {15, 15}, {21, -13}};
    return mini ? small : large;
  }
};

namespace {

// The two rows of scales oppose each other, 1.1 against 0.9, and both end on 1.
const BounceCurve squash{{100ms, 90ms, 80ms, 70ms, 60ms},
                         {1.1f, 0.91f, 1.08f, 0.93f, 1},
                         {0.9f, 1.09f, 0.92f, 1.07f, 1}};
const BounceCurve pop_in{{150ms, 70ms, 60ms}, {1.1f, 0.9f, 1}};

}  // namespace

MoreGamesButton::MoreGamesButton(Game& game, Crosspromo& service, bool mini)
    : DisplayObject(game),
      service_(service),
      look_(Look::of(mini)),
      shown_(game.settings.more_tovaki_games) {
  const ScreenEdges& screen = game.screen;
  const float margin = screen.height() > screen.width() ? 5 : 10;
  add_image(look_.picture, look_.size);
  // In portrait the large button's centre lands 5 + 44 = 49 units from the right edge and 41.5 -
  // 12 = 29.5 above the bottom, so its lowest 12 units hang over the edge.
  move_to(Vec2{screen.right - margin, screen.bottom + 12} - look_.size / 2.0f);
  visible = shown_;
  enable(true);

  on_touch([this](const Touch& touch) {
    if (enabled() && completes_press(*this, touch)) open();
    return true;
  });
  listen<RemoteConfigEvent>([this](const auto& event) { set_shown(event.more_tovaki_games); });
  listen<NewCrosspromoApps>([this](const auto& event) { set_marked(event.status); });
}

void MoreGamesButton::open() {
  // Off until the squash ends, so that a second press can't start another.
  enable(false);
  game().sounds.button_sound();
  bounce(*this, squash, {.name = "transition", .callback = [this] {
                           service_.open_panel();
                           enable(true);
                         }});
}

void MoreGamesButton::set_shown(bool shown) {
  // A configuration that changes nothing must not replay the entrance or prefetch again.
  if (std::exchange(shown_, shown) == shown) return;
  cancel_transition();
  release_focus();
  enable(shown);
  if (shown) {
    bounce(*this, pop_in, {.name = "transition", .start_scale = Vec2{0.01f}});
    service_.prefetch();
  } else {
    sequence("transition").tween(*this, 150ms, {.scale = 0.01f}).then([this] { visible = false; });
  }
}

void MoreGamesButton::set_marked(bool marked) {
  // Removed first in either case, so that repeated news leaves a single mark.
  exclamation_.destroy();
  if (marked)
    exclamation_ = add_image("cross_v3/new_mini.png", look_.mark_size, look_.mark_position);
}

}  // namespace nidrello::crosspromo
