#pragma once

#include "scenes/puzzles/board.hpp"
#include "scenes/puzzles/puzzle.hpp"

namespace nidrello::puzzles {

/// A picture under four covers. Each opens a puzzle, and is gone once that is solved.
class ChooserBoard : public Board {
 public:
  ChooserBoard(Game& game, std::optional<Puzzle> unlock_game);

  /// The unlock's sound must not follow the player into the next scene.
  void on_hide() override;

 private:
  void on_close() override;
  void on_destroy() override;

  void add_picture();
  void add_tile(Puzzle puzzle);
  void unlock(Image& tile);
  void reset_cycle();
  void bring_tick();
  void win_screen();

  Handle<Image> lines_;
  std::array<Handle<Image>, 4> tiles_;
  Handle<TickButton> tick_;
  SoundSlot unlock_sound_{game().sounds};
  bool prev_banners_ = false;
};

/// Stays as it is while a puzzle runs, and is built anew when one comes back solved.
class ChooserScene : public BoardScene {
 public:
  using BoardScene::BoardScene;

  void on_create(const SceneParams& params) override;
  void on_show(ScenePhase phase, const SceneParams& params) override;
  void on_hide(ScenePhase phase) override;
};

}  // namespace nidrello::puzzles
