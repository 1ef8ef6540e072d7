#pragma once

#include "scenes/minigame_frame/minigame.hpp"

namespace nidrello::care {

/// What the close-up hands back once the change is done.
struct DiaperResult {
  bool add_points = true;
};

/// The changing table: two tapes to close, and then powder to rub on.
class DiaperCloseUp : public CloseUp {
 public:
  explicit DiaperCloseUp(Game& game);

 private:
  struct Tape {
    Image* open = nullptr;
    Image* closed = nullptr;
  };

  void add_baby();
  void drift(int direction);
  void touch_tape(const Tape& tape, const Touch& touch);
  void close_tape(const Tape& tape);
  void hint_at(const Tape& tape);
  void bring_powder();
  void on_destroy() override;

  Group& baby_layer_;
  std::array<Tape, 2> tapes_;
  Image* arrow_ = nullptr;
};

}  // namespace nidrello::care
