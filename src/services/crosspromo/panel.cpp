/*
 * Covers the screen with a grid of apps and holds the back key from construction until on_destroy.
 * generate asks the catalogue for its list: if there is one, the icons go in and the apps are
 * stored as seen, otherwise a timer checks for the icons and calls generate again once they are
 * in. Touches on icons and cross count only while the panel is enabled, from the end of the fade
 * in until it starts to close.
 */
#include "services/crosspromo/panel.hpp"

#include <cmath>
#include <utility>

#include "core/parental_gate.hpp"
#include "core/ui_effects.hpp"
#include "core/widgets/loading_dots.hpp"
#include "services/crosspromo/press.hpp"

namespace nidrello::crosspromo {
namespace {

constexpr Duration fade_time = 200ms;
constexpr Duration check_period = 500ms;
constexpr int most_checks = 20;

constexpr float top_bar_height = 53;
// Less than the bar's height, so the bar overlaps the top 5 units of the scroll view.
constexpr float scroll_view_top = 48;
constexpr Vec2 badge_position{43.2f, -58.5f};
constexpr Color heading_color = Color::rgb(0x3585c0);

const BounceCurve cross_squash{{100ms, 280ms / 3.0, 260ms / 3.0, 80ms, 200ms / 3.0},
                               {1.1025f, 32.0f / 35, 1.0815f, 14.0f / 15, 1},
                               {19.0f / 21, 1.092f, 97.0f / 105, 1.071f, 1}};

// The narrower of the two widths, so that the grid keeps within both.
float usable_width(const Game& game) {
  return std::min(game.engine.screen().safe.width(), game.screen.get_safe_width());
}

}  // namespace

Panel::Panel(Game& game, Catalogue& catalogue)
    : DisplayObject(game), catalogue_(catalogue), grid_(game.screen.size(), usable_width(game)) {
  game.key_event_blocked = true;
  listen<KeyEvent>([this](const KeyEvent& key) { return on_key(key); });

  add_background();
  add_scroll_view();
  add_top_bar();
  generate();

  alpha = 0.01f;
  sequence("transition")
      .tween(*this, fade_time, {.alpha = 1, .easing = Easing::in_sine})
      .then([this] { enable(true); });
}

void Panel::on_destroy() {
  // A gate that outlived the panel would block the back key again as it closed.
  game().parental_gate.destroy();
  game().key_event_blocked = false;
}

// The frame

void Panel::add_background() {
  const ScreenEdges& screen = game().screen;
  Image& background = add_image("cross_v3/pattern.png", screen.size(), screen.centre());
  background.tiling = Image::Tiling{.count = screen.size() / 128.0f};
  // Keeps touches between the icons from reaching the scene below.
  background.swallow_touches();
}

void Panel::add_scroll_view() {
  const ScreenEdges& screen = game().screen;
  const Rect window{screen.left, screen.top + scroll_view_top, screen.right, screen.bottom};
  scroll_view_ = add<ScrollView>(
      engine(), ScrollView::Options{
                    .size = window.size(), .axis = ScrollView::Axis::vertical, .bounces = false});
  scroll_view_->move_to(window.centre());

  Group& content = scroll_view_->content();
  // The grid's first row begins at y = 60 of the content, so a heading 28 high around 40 ends at
  // 54, just above it.
  const Vec2 heading{grid_.left() + 23, 40};
  content.add_image("cross_v3/console_icon.png", {30, 28}, heading);
  const TextStyle style{.font = "FredokaOne-Regular.ttf", .size = 13, .color = heading_color};
  content.add_text("More Tovaki games!", style, heading + Vec2{20, 0}).anchor =
      reference::centre_left;
}

void Panel::add_top_bar() {
  const ScreenEdges& screen = game().screen;
  const float middle = screen.top + top_bar_height / 2;
  add_image("cross_v3/white_bg.png", {screen.width(), top_bar_height}, {screen.centre().x, middle});
  add_image("cross_v3/tovaki.png", {70, 40}, {screen.left + grid_.left() + 6, screen.top}).anchor =
      reference::top_left;

  Image& cross = add_image("cross_v3/close_button.png", {38, 38}, {screen.right - 29, middle - 3});
  cross.on_touch([this, &cross](const Touch& touch) {
    if (enabled() && completes_press(cross, touch)) press_cross(cross);
    return true;
  });
}

// The grid

void Panel::generate() {
  const std::optional<AppList> apps = catalogue_.load_crosspromo_data();
  if (!apps) wait_for_icons();
  create_cross_slider(apps.value_or(AppList{}), Directory::documents);
  // The icons are built from this copy, so their marks for new apps stay up in this panel, while
  // the next one shows none.
  if (apps) catalogue_.mark_seen(*apps);
}

void Panel::wait_for_icons() {
  // A repeated wait keeps the dots that are there, but counts its checks from 0.
  if (!loading_dots_) {
    loading_dots_ = scroll_view_->content().add<LoadingDots>(game());
    loading_dots_->move_to(grid_.middle_of_first_row());
  }
  check_count_ = 0;
  every("check", check_period, [this] { check_icon_downloads(); });
}

void Panel::check_icon_downloads() {
  // The twentieth check, after 20 * 500 ms = 10 s, no longer looks for the icons but turns to the
  // shipped list. So 19 checks can find them.
  if (++check_count_ == most_checks) {
    cancel("check");
    if (const auto apps = catalogue_.fallback()) create_cross_slider(*apps, Directory::resources);
  } else if (catalogue_.all_icons_downloaded()) {
    cancel("check");
    generate();
  }
}

void Panel::create_cross_slider(const AppList& apps, Directory directory) {
  // While icons are awaited the list is empty, and the dots must stay.
  if (!apps.empty()) loading_dots_.destroy();
  for (int i = 0; i < std::ssize(apps); ++i) add_icon(apps[i], grid_.cell(i), directory);

  // Read after the loop, so that the new icons count towards the height.
  const float scroll_height = scroll_view_->content().height() + 35;
  scroll_view_->set_scroll_length(scroll_height);
  scroll_view_->locked = scroll_height < game().screen.height();
  // Follows the true that loading the list may just have sent, so the button's mark goes.
  engine().dispatch(NewCrosspromoApps{false});
}

void Panel::add_icon(const PromotedApp& app, Vec2 position, Directory directory) {
  Group& icon = scroll_view_->content().add_group(position);
  // On a portrait screen 375 units wide with no cut-out, four columns leave (375 - 20) / 4 - 15 =
  // 73.75 units for an icon of 96, a scale of about 0.77.
  icon.set_scale(grid_.icon_scale);
  const std::string folder = directory == Directory::resources ? "cross_v3/" : "";
  icon.add_image({folder + catalogue_.icon_file(app), directory}, Grid::icon_size);
  if (app.is_new) {
    icon.add_image("cross_v3/new_big.png", {36, 36}, badge_position);
  } else {
    icon.add_image("cross_v3/download_button.png", {30, 30}, badge_position);
  }
  // The app is captured by copy, because the list it comes from is gone once generate returns.
  icon.on_touch([this, &icon, app](const Touch& touch) {
    if (enabled()) touch_icon(icon, app, touch);
    return true;
  });
}

// Touches and keys

void Panel::touch_icon(Group& icon, const PromotedApp& app, const Touch& touch) {
  // Lets a scroll begin on an icon: from y = 300, a move to 311 goes to the scroll view, one to
  // 309 may still end as a tap.
  if (touch.moved() && std::abs(touch.position.y - touch.start.y) > 10) {
    return scroll_view_->take_over(touch);
  }
  // The exchange must stand second: only an ended touch may set the flag, which then blocks taps
  // on every icon until the bounce is over.
  if (touch.phase != TouchPhase::ended || std::exchange(game_selected_, true)) return;

  game().sounds.button_sound();
  const float scale = grid_.icon_scale;
  // Times the grid's scale, since an icon rests at that and not at 1.
  bounce(icon, {{80ms, 100ms, 80ms}, {0.9f * scale, 1.05f * scale, scale}},
         {.callback = [this, app] {
           game().analytics.log_event("crosspromo_v3", {{"app_name", app.app_name}});
           open_store_page(app);
           game_selected_ = false;
         }});
}

void Panel::open_store_page(const PromotedApp& app) {
  // The page is copied for a callback that may run after the app is gone. It is kept without its
  // scheme, and an empty one opens nothing.
  show_dialog(game(), *this, [this, page = app.url_store] {
    if (!page.empty()) engine().open_url("https://" + page);
  });
}

void Panel::press_cross(Image& cross) {
  enable(false);
  game().sounds.button_sound();
  bounce(cross, cross_squash, {.callback = [this] { close(); }});
}

bool Panel::on_key(const KeyEvent& key) {
  // While the gate is up, back is left to others.
  if (game().parental_gate || !key.is_back) return false;
  // Back's other phases are taken too, but only the press closes.
  if (key.phase == KeyPhase::down) close();
  return true;
}

void Panel::close() {
  // The back key can close the panel during the cross's squash, whose callback then comes here a
  // second time.
  if (running("closing")) return;
  enable(false);
  // Back also works during the fade in, which would otherwise run on against the fade out and
  // enable the panel again.
  cancel_transition();
  sequence("closing").tween(*this, fade_time, {.alpha = 0, .easing = Easing::in_sine}).then([this] {
    destroy();
  });
}

}  // namespace nidrello::crosspromo
