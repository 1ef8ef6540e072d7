#pragma once

#include "scenes/minigame_frame/minigame.hpp"
#include "scenes/minigame_frame/star_counter.hpp"

namespace nidrello::puzzles {

inline constexpr Vec2 centre{240, 160};
inline constexpr Vec2 design_size{704, 360};

/// The scale of a thing that has yet to grow in, or has shrunk away.
inline constexpr float vanished = 0.001f;

/// What the chooser and the puzzles all have: four layers, a close button and the star counter.
class Board : public Minigame {
 protected:
  Board(Game& game, std::string_view scene);

  virtual void on_close() = 0;

  void leave_to(std::string_view scene, Duration cross_fade, SceneParams params = {});
  void play(std::string_view sound) const { game().sounds.play_sound(sound); }

  Handle<StarCounter> star_counter_;  ///< Only while coins are on.
};

/// A scene that shows one board, and is removed when that is left for good.
class BoardScene : public Scene {
 public:
  explicit BoardScene(Game& game) : Scene(game.engine), game_(game) {}

  void on_show(ScenePhase phase, const SceneParams& params) override;
  void on_hide(ScenePhase phase) override;
  bool on_back_button_pressed() override;

 protected:
  /// In place of the board that is there, whose particles go with it.
  template <std::derived_from<Board> BoardType, class... Args>
  void build_game(Args... args) {
    board_.destroy();
    board_ = add<BoardType>(game_, args...);
    board_->enable(true);
  }

  Game& game_;
  Handle<Board> board_;
};

}  // namespace nidrello::puzzles
