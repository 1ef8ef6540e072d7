/*
 * Builds the title screen and leads from it into the hub. `on_create` lays out the layers, the
 * play button, the baby, the logo and the corner buttons; the music and the play button's idle
 * bounce wait until the screen has shown. The play button, the baby and the logo share one press
 * handler, which changes the scene after a short bounce. `buttons_enabled_` keeps a second press
 * from starting that again, and also holds back the privacy button.
 */
#include "scenes/menu/menu_scene.hpp"

#include <utility>

#include <fmt/format.h>

#include "core/privacy_link.hpp"
#include "core/ui_effects.hpp"
#include "core/widgets/toggle_switch.hpp"
#include "scenes/minigame_frame/layout.hpp"
#include "services/crosspromo/crosspromo.hpp"
#include "services/privacy_notice.hpp"

namespace nidrello {
namespace {

const BabyRecord menu_look{.gender = Gender::girl, .eye = 3, .hair = 6, .diaper = 3};
// The usual press scales at a quicker pace, 300ms in all.
const BounceCurve quick_press{{100ms, 50ms, 50ms, 50ms, 50ms}, curves::press.scales};

}  // namespace

void MenuScene::on_create(const SceneParams& /*params*/) {
  game_.sounds.stop(1, true);
  // The layers are made before the layout is built, so their stacking is settled here and layout
  // records of the same name go into them.
  root_.add_layer("back");
  Group& bg = root_.add_layer("bg");
  Group& interface = root_.add_layer("interface");
  Group& crosspromo = root_.add_layer("crosspromo");
  build_layout(root_, "images/splash_screen/splash_screen.json",
               [this](std::string_view file) { game_.log("Menu", fmt::format("images{}", file)); });

  add_title(bg);
  button_start_ = interface.add<PushButton>(
      engine(), Vec2{98, 98}, PushButton::Pictures{"images/ui/play.png", "images/ui/play.png"});
  button_start_->move_to({240, game_.screen.calc_y_bottom(170)});
  button_start_->on_release(*this, [this] { button_press(); });
  add_corner_buttons(bg, interface);
  add_version();
  crosspromo.add_image("images/ui/crosspromotion_bg_2.png", {107, 37},
                       {240, game_.screen.bottom - 45});
  // Either setting alone is enough to leave the button out.
  if (game_.settings.show_ads && !game_.settings.hide_crosspromo)
    crosspromo_.add_button(crosspromo);
}

void MenuScene::on_destroy() {
  // `crosspromo_` is only a reference, so it does not end with the scene. This runs even when no
  // button was added.
  crosspromo_.destroy();
}

void MenuScene::add_title(Group& layer) {
  baby_ = new_baby(game_, layer, 1, menu_look);
  baby_->move_to({97, 223});
  baby_->set_sequence("playroom_mg", {.loop = true});
  baby_->on_tap(*this, [this] { button_press(); });

  layer.add_image("images/ui/cross_promotion.png", {704, 95}, {240, game_.screen.bottom}).anchor =
      reference::bottom_centre;

  // The logo starts 10 units below its place and transparent, then rises and fades in within a
  // second. A tap on it counts from the start.
  const float logo_y = game_.screen.calc_y(75);
  Image& logo = layer.add_image("images/ui/title.png", {245, 145}, {240, logo_y + 10});
  logo.set_scale(0.8f);
  logo.alpha = 0;
  logo.on_tap(*this, [this] { button_press(); });
  sequence("undim").tween(logo, 1000ms, {.y = logo_y, .alpha = 1, .easing = Easing::in_sine});
}

void MenuScene::add_corner_buttons(Group& privacy_layer, Group& music_layer) {
  const ScreenEdges& screen = game_.screen;
  // Both buttons are placed from this point. With the right edge at 480 and no safe offset its x
  // is 460, so the privacy picture, centred at 355, spans 305 to 405.
  const Vec2 corner{screen.right - 20 - screen.get_safe_offset(), screen.calc_y(-1)};

  Image& privacy =
      privacy_layer.add_image("images/ui/privacy_policy.png", {100, 25}, corner - Vec2{105, 0});
  privacy.anchor = reference::top_centre;
  privacy.visible = !game_.settings.hide_privacy_button;
  // While a press is leading into the hub this opens nothing and returns false.
  privacy.on_touch(*this, [this](const Touch& touch) {
    if (buttons_enabled_ && touch.began()) {
      offer_privacy_page(game_, *this, game_.settings.privacy_url);
    }
    return buttons_enabled_;
  });

  // The choice counts at once: the menu may be gone before the bounce is over.
  const auto flipped = [this](ToggleSwitch& music) {
    game_.sounds.button_sound();
    game_.sounds.toggle_music(music.state());
    bounce(music, quick_press);
  };
  const ToggleSwitch::Options options{.on = {"images/ui/button_sound_on.png", Vec2{38, 38}},
                                      .off = {"images/ui/button_sound_off.png", Vec2{38, 38}},
                                      .state = game_.sounds.music_on(),
                                      .callback = flipped};
  music_layer.add<ToggleSwitch>(engine(), options).move_to(corner + Vec2{0, 20});
}

void MenuScene::add_version() {
  const ScreenEdges& screen = game_.screen;
  // Version 1.2 on a target whose name begins with "a" reads "1.2.a". The target's name must not
  // be empty.
  const std::string version =
      game_.settings.app_version + "." + target_name(game_.settings.target_platform).front();
  root_.add_text(version, {.size = 8}, {screen.left + 2 + screen.get_safe_offset(), screen.bottom})
      .anchor = reference::bottom_left;
}

void MenuScene::on_show(ScenePhase phase, const SceneParams& /*params*/) {
  // The privacy notice comes before the screen shows; everything below waits until it has.
  if (phase == ScenePhase::will) {
    if (!game_.settings.hide_gdpr_notice) privacy_notice_.init();
    return;
  }
  // The handle lives in the game, not in the scene, so music that is already playing goes on
  // instead of starting twice.
  if (!game_.bg_music_handle) game_.bg_music_handle = game_.sounds.bg_music("bg_music");
  button_game_bounce();
  game_.analytics.log_screen(name());
}

void MenuScene::on_hide(ScenePhase phase) {
  if (phase == ScenePhase::will) {
    // The baby goes as the change begins, the rest of the menu once it is hidden.
    baby_.destroy();
  } else {
    destroy();
  }
}

void MenuScene::button_press() {
  // Reads and clears the flag in one step, so of several quick taps only the first gets through.
  if (!std::exchange(buttons_enabled_, false)) return;
  game_.sounds.button_sound();
  // Runs at the end of the bounce, so the press is seen before the scene changes. The buttons
  // answer again 300ms later, if the menu is still there.
  const auto enter = [this] {
    root_.change_scene(scene_names::hub, effect_time);
    after(300ms, [this] { buttons_enabled_ = true; });
  };
  bounce(*button_start_, quick_press, {.name = "transition", .callback = enter});
}

void MenuScene::button_game_bounce() {
  // One round takes 2650ms: two seconds at rest, then a wobble in which the width grows while the
  // height shrinks and the other way round, before both return to 1.
  const BounceCurve rest_and_stretch{{2000ms, 150ms, 150ms, 125ms, 125ms, 100ms},
                                     {1, 1.2f, 0.9f, 1.1f, 0.95f, 1},
                                     {1, 0.9f, 1.2f, 0.95f, 1.1f, 1}};
  bounce(*button_start_, rest_and_stretch, {.loop = true});
}

}  // namespace nidrello
