/*
 * Builds a picture with a masked hole and four loose pieces, then lets the drag rules decide what
 * a drop means. A piece released in the hole goes to close_picture() or reject(), and one released
 * elsewhere to go_home(). Touches are off for all pieces while one is shaken or travels home, so a
 * second drag can't start in between.
 */
#include "scenes/puzzles/missing_piece.hpp"

#include <fmt/format.h>

#include "scenes/puzzles/rules/missing_piece.hpp"

namespace nidrello::puzzles {
namespace {

constexpr Color background_colors[] = {Color::rgb(0xb3ce37), Color::rgb(0xd72957)};
constexpr Vec2 slots[] = {{339, 82}, {422, 82}, {339, 170}, {422, 170}};
constexpr std::string_view piece_names[] = {"n1", "n2", "n3", "p"};
constexpr Vec2 hole{203, 205};
constexpr Vec2 hole_box_centre{202, 204};

}  // namespace

MissingPieceGame::MissingPieceGame(Game& game) : PuzzleGame(game, Puzzle::missing_piece) {
  const MissingPieceDraw draw = draw_missing_piece(engine().random());
  add_backdrop();
  whole_ = middle().add_image(file(fmt::format("{}.png", draw.puzzle_id)), {275, 265}, {158, 153});
  whole_->set_mask(file("mask.png"));

  for (int i = 0; i < std::ssize(draw.slots); ++i) {
    // `i` names the piece and `draw.slots[i]` its place: with slots 0, 3, 2, 1 the right piece,
    // number 3, starts at (422, 82).
    const Vec2 slot = slots[draw.slots[i]];
    const std::string name = fmt::format("{}_{}.png", draw.puzzle_id, piece_names[i]);
    const LoosePiece piece{
        .picture = middle().add_image(file(name), {75, 70}, slot),
        .shadow = add_multiplied(back(), "shadow_2.png", {108, 103}, slot + Vec2{0, 10}),
        .home = slot};
    pieces_.push_back(piece);
    make_draggable(piece, i == MissingPieceDraw::right_piece);
    after((i + 1) * intro_step, [piece] { nudge(piece.picture); });
  }
}

void MissingPieceGame::add_backdrop() {
  back().add_rect(game().screen.size(), centre, engine().random().pick(background_colors));
  add_frame_picture(file("over_bg.png"));
  add_multiplied(back(), "vignette.png", design_size, centre);
  add_multiplied(middle(), "shadow.png", design_size, centre);
}

void MissingPieceGame::make_draggable(const LoosePiece& piece, bool right) {
  // The callbacks hold copies of `piece`, but its pictures are references, so each copy still acts
  // on the same two images.
  drag_piece(piece.picture,
             {.lifted = [piece] { piece.shadow.visible = false; },
              .snap = [](Vec2 position) -> std::optional<Vec2> {
                if (in_box(position, hole_box_centre)) return hole;
                return std::nullopt;
              },
              .dropped = [this, piece, right] { right ? close_picture(piece) : reject(piece); },
              .missed = [this, piece] { go_home(piece); }});
}

void MissingPieceGame::go_home(const LoosePiece& piece) {
  let_pieces_be_taken(false);
  sequence("home")
      .tween(piece.picture, 400ms, {.position = piece.home, .easing = Easing::in_sine})
      .then([this, piece] {
        // The only place that turns touches back on. A rejected piece gets here too, through
        // go_home() at the end of its wiggle.
        let_pieces_be_taken(true);
        play("all_on_shelf");
        piece.shadow.visible = true;
      });
}

void MissingPieceGame::reject(const LoosePiece& piece) {
  let_pieces_be_taken(false);
  play("missing_piece_wrong");
  wiggle(piece.picture, [this, piece] { go_home(piece); });
}

void MissingPieceGame::close_picture(const LoosePiece& piece) {
  let_pieces_be_taken(false);
  // Without the mask the picture shows whole, so the loose piece that lies over the hole can be
  // hidden. Touches stay off, as the game is over.
  whole_->mask.reset();
  piece.picture.visible = false;
  play("missing_piece_right");
  play("all_success");
  burst_stars(hole);
  finish();
}

void MissingPieceGame::let_pieces_be_taken(bool on) {
  for (const LoosePiece& piece : pieces_) piece.picture.take_touches(on);
}

}  // namespace nidrello::puzzles
