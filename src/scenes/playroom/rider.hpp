#pragma once

#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::playroom {

class PlayroomGame;

/// Where the baby is and how it gets about: at home on the carpet, hanging from the finger, on the
/// ball or on the skateboard.
class Rider {
 public:
  static constexpr Vec2 home{239, 269};

  /// The room must have its baby, ball and skateboard by now.
  Rider(PlayroomGame& room, Node& shadow);
  Rider(const Rider&) = delete;
  Rider& operator=(const Rider&) = delete;

  bool at_home() const { return baby_.position() == home; }

  /// Plays one group of sequences, and then another without end.
  void play(std::string_view first, std::string_view then);

  // A tap on a toy puts the baby on it, unless some toy is in use.
  void hop_on_ball();
  void hop_on_skate();

  /// At once, from wherever it is; what it is playing goes on.
  void put_home();

 private:
  enum class Seat { none, skate, ball };

  void loop(std::string_view group);
  void grab();
  void carry();
  void pose_over_toys(Vec2 place);
  void release();
  void sit_on(Seat seat);
  void leave_seat();
  void get_off_ball();
  void glide_home();
  void jump();
  void ride();

  PlayroomGame& room_;
  BabyCharacter& baby_;
  Node& shadow_;
  Seat seat_ = Seat::none;
  bool over_toy_ = false;
  bool jump_active_ = false;
  bool held_on_ball_ = false;  ///< Taken hold of there, and not yet pulled up or down.
};

}  // namespace nidrello::playroom
