#pragma once

#include "engine/display/group.hpp"

namespace nidrello::puzzles {

/// A memory card. It turns over by mirroring itself, and changes its face while it is edge-on.
class Card : public Group {
 public:
  /// Face down, and too small to see until it is dealt.
  Card(Engine& engine, Vec2 position, int color, int item_id);

  void deal();
  void uncover(Callback done);
  void cover(Callback done = {});
  void shrink_away(Callback done = {});

 private:
  void flip(bool face_up, Duration time, Callback done);

  Image& square_;
  Image& square_bg_;
  Image& item_;
};

}  // namespace nidrello::puzzles
