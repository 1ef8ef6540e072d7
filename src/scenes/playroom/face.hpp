#pragma once

#include <array>

#include "core/display_object.hpp"
#include "scenes/playroom/origami.hpp"

namespace nidrello::playroom {

/// Two eyes and a mouth, to be carried onto the folded head. They take no touches before `unlock`.
class Face : public DisplayObject {
 public:
  Face(Game& game, const Animal& animal, Callback complete);

  void unlock();
  bool swapped_eyes() const { return pieces_[1].anchor == animal_.left_eye; }

 private:
  struct Piece {
    Image& picture;
    bool is_eye;
    Vec2 home = picture.position();
    std::optional<Vec2> anchor;  ///< The one it sits on.
  };

  void snap(Piece& piece);
  void drop(Piece& piece);

  const Animal& animal_;
  std::array<Piece, 3> pieces_;
  std::optional<Vec2> taken_eye_;
  std::size_t placed_items_ = 0;
  Callback complete_;
};

}  // namespace nidrello::playroom
