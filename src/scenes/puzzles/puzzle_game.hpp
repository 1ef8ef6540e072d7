#pragma once

#include "scenes/puzzles/board.hpp"
#include "scenes/puzzles/puzzle.hpp"

namespace nidrello::puzzles {

/// Between one piece's entrance and the next.
inline constexpr Duration intro_step = 100ms;

/// The frame of the four puzzles: their backdrop, the drag, the stars, and the way back.
class PuzzleGame : public Board {
 public:
  void on_back_button_pressed() override;

 protected:
  /// A piece that waits over its shadow to be taken.
  struct LoosePiece {
    Image& picture;
    Image& shadow;
    Vec2 home;
  };

  struct DropRules {
    Callback lifted;

    /// Where a piece that is held at that position snaps to, if anywhere.
    std::function<std::optional<Vec2>(Vec2)> snap;

    Callback snapped;  ///< Each time that it comes into a box.
    Callback dropped;  ///< Released in a box,
    Callback missed;   ///< or anywhere else.
  };

  PuzzleGame(Game& game, Puzzle puzzle) : Board(game, log_tag(puzzle)), puzzle_(puzzle) {}

  std::string file(std::string_view name) const { return picture_file(puzzle_, name); }
  void add_background(std::string_view name);
  void add_random_background();
  Image& add_frame_picture(const std::string& picture = "images/ui/over_bg.png");
  Image& add_multiplied(Group& layer, std::string_view name, Vec2 size, Vec2 position);

  void drag_piece(Node& piece, const DropRules& rules);

  /// Shakes its head at a wrong drop.
  void wiggle(Node& piece, Callback done);

  void burst_stars(Vec2 point);

  /// Marks the puzzle as solved, and brings the tick.
  void finish();
  bool solved() const { return solved_; }

  void log_destroy() const;

 private:
  void on_close() override;

  Puzzle puzzle_;
  Handle<Emitter> stars_;
  bool in_pos_ = false;  // The piece that is held sits in a box.
  bool solved_ = false;
};

/// Builds a new game at every visit.
template <std::derived_from<PuzzleGame> GameType>
class PuzzleScene : public BoardScene {
 public:
  using BoardScene::BoardScene;

  void on_create(const SceneParams& /*params*/) override { build_game<GameType>(); }
};

/// Whether a dragged piece is near enough to snap to the target.
inline bool in_box(Vec2 position, Vec2 target) {
  return Rect::around(target, {60, 60}).contains(position);
}

/// A slow bounce that shows that a piece is loose.
void nudge(Node& piece);

/// One of the twenty animals and things, from 1.
Image& add_thing(Group& parent, int number, Vec2 position = {});

}  // namespace nidrello::puzzles
