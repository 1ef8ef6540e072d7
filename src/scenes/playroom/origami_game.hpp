#pragma once

#include "scenes/minigame_frame/minigame.hpp"
#include "scenes/playroom/face.hpp"
#include "scenes/playroom/paper.hpp"

namespace nidrello::playroom {

/// The craft table: fold the sheet, colour it at any time, give it a face.
class OrigamiGame : public CloseUp {
 public:
  explicit OrigamiGame(Game& game);

 private:
  void on_destroy() override { game().prev_animal = main_animal_; }
  void add_crayon(int number);
  void paint(int color);

  int main_animal_;
  int main_color_;
  Handle<Paper> paper_;
  Handle<Face> face_;
};

}  // namespace nidrello::playroom
