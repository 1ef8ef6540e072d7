/*
 * Holds what the boards share and decides when a scene may go. A board that leaves for good marks
 * itself, and its scene acts on the mark once it is hidden.
 */
#include "scenes/puzzles/board.hpp"

namespace nidrello::puzzles {

Board::Board(Game& game, std::string_view scene)
    : Minigame(game, scene, {"back", "middle", "front", "ui"}) {
  if (!game.settings.banners_disabled) game.ads->hide_banner();
  add_close_button(game.screen.top + 20, [this] { on_close(); });
  star_counter_ = add_star_counter(game, ui(), close_button().y);
}

void Board::leave_to(std::string_view scene, Duration cross_fade, SceneParams params) {
  // Marked only if the change of scene was accepted; a refused one must leave the board alive.
  if (change_scene(scene, cross_fade, std::move(params))) leave_for_good = true;
}

void BoardScene::on_show(ScenePhase phase, const SceneParams& /*params*/) {
  if (phase == ScenePhase::did) game_.analytics.log_screen(name());
}

void BoardScene::on_hide(ScenePhase phase) {
  // Waits for the second phase, so the scene is not destroyed while it is still fading out.
  if (phase == ScenePhase::did && board_ && board_->leave_for_good) destroy();
}

bool BoardScene::on_back_button_pressed() {
  if (board_) board_->on_back_button_pressed();
  return true;
}

}  // namespace nidrello::puzzles
