#pragma once

#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::dress_up {

class SockBasket;

/// The bedroom. Playsuits, socks and hats go on and come off as often as the child likes, and the
/// tick is there whenever the baby wears a playsuit. The hub gets the outfit.
class DressUpGame : public ActivityGame {
 public:
  explicit DressUpGame(Game& game);

  /// Shows the banner again when the room is left. Nothing here hides it so far.
  bool prev_banners = false;

  /// Holds a touch from its beginning to its end. No node is given it so far.
  bool touch(const Touch& event);

  // What playsuits, socks and hats share. Where a thing lands is judged only once it is let go.

  /// Lets a finger carry a sock or a hat, once.
  void let_carry(Node& thing, Callback released, Callback moved = {});

  /// Off the screen, where it is destroyed.
  void let_fall(Node& thing, Callback fallen = {});

  /// Shows the skin and records it in that field of the baby, who admires it.
  void put_on(BabyCharacter::SkinName& worn, const std::string& skin);

  /// An unseen area above the baby that keeps every touch from it, and reports each touch-down.
  Node& add_take_off_area(Vec2 size, Vec2 position, std::function<void(const Touch&)> began);

 private:
  void idle();
  void carry_playsuit(int item, const Touch& touch);
  void put_on_playsuit(int item);
  void take_off_playsuit(const Touch& touch);
  Sequence slide_tick(Duration time, float below_bottom);
  void on_win() override;
  void on_destroy() override;
  SceneParams win_result() const override;

  Handle<SockBasket> sock_basket_;
  Handle<TickButton> tick_;
  bool done_ = false;
};

}  // namespace nidrello::dress_up
