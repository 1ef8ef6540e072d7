/*
 * Lets the player drag two eyes and a mouth onto the head. While a piece moves, `snap` looks for
 * an anchor within reach and holds the piece there; `drop` then either fixes it or sends it home.
 * The third fixed piece completes the face.
 */
#include "scenes/playroom/face.hpp"

#include "scenes/minigame_frame/motions.hpp"
#include "scenes/playroom/pictures.hpp"

namespace nidrello::playroom {

Face::Face(Game& game, const Animal& animal, Callback complete)
    : DisplayObject(game),
      animal_(animal),
      pieces_{
          {{add_picture(*this, "eye_1", {25, 25}, {164, 226}), true},
           {add_picture(*this, "eye_2", {25, 25}, {187, 211}), true},
           {add_picture(*this, animal.picture("mouth"), animal.mouth_size, {194, 245}), false}}},
      complete_(std::move(complete)) {}

void Face::unlock() {
  for (Piece& piece : pieces_) {
    make_draggable(piece.picture, *this,
                   {.hang = 50,
                    .grabbed = [&piece] { piece.picture.to_front(); },
                    .moved = [this, &piece] { snap(piece); },
                    .released = [this, &piece] { drop(piece); }});
  }
}

void Face::snap(Piece& piece) {
  const Vec2 place = piece.picture.position();
  const auto anchor =
      piece.is_eye ? eye_anchor(animal_, place, taken_eye_) : mouth_anchor(animal_, place);
  // Sounds on reaching an anchor, not at every move within its zone.
  if (anchor && anchor != piece.anchor) game().sounds.play_sound("playrom_origami_eyes");
  piece.anchor = anchor;
  piece.picture.move_to(anchor.value_or(place));
}

void Face::drop(Piece& piece) {
  Image& picture = piece.picture;
  // A placed piece never gets its touches back, so it is counted once. A missed one gets them back
  // only at home, so it cannot be grabbed on the way.
  picture.take_touches(false);
  if (!piece.anchor) {
    tween(picture, 300ms, {.position = piece.home, .easing = Easing::in_sine}).then([&picture] {
      picture.take_touches(true);
    });
    return;
  }
  // Bars this anchor to the other eye, whose moves are checked against it in `snap`.
  if (piece.is_eye) taken_eye_ = piece.anchor;
  if (++placed_items_ == pieces_.size()) complete_();
}

}  // namespace nidrello::playroom
