#pragma once

#include "core/display_object.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "services/crosspromo/catalogue.hpp"
#include "services/crosspromo/grid.hpp"

namespace nidrello::crosspromo {

/// Fills the screen with a scrolling grid of apps. While their icons are on the way it shows
/// loading dots, and after ten seconds the apps that ship with the game.
class Panel : public DisplayObject {
 public:
  Panel(Game& game, Catalogue& catalogue);

 private:
  void on_destroy() override;

  void add_background();
  void add_scroll_view();
  void add_top_bar();

  void generate();
  void wait_for_icons();
  void check_icon_downloads();
  void create_cross_slider(const AppList& apps, Directory directory);
  void add_icon(const PromotedApp& app, Vec2 position, Directory directory);

  void touch_icon(Group& icon, const PromotedApp& app, const Touch& touch);
  void open_store_page(const PromotedApp& app);
  void press_cross(Image& cross);
  bool on_key(const KeyEvent& key);
  void close();

  Catalogue& catalogue_;
  Grid grid_;
  Handle<ScrollView> scroll_view_;
  Handle<Node> loading_dots_;
  int check_count_ = 0;
  bool game_selected_ = false;
};

}  // namespace nidrello::crosspromo
