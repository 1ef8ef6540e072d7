#pragma once

#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello {

struct TissueOptions {
  std::string folder;  ///< Holds "handkerchief_pull.png" and "handkerchief.png".
  Vec2 home;           ///< In the group that it is added to, between the halves of its box.
  Handle<Group> carry_layer;
  Rect face;  ///< On the stage.

  float pull_scale = 1;
  bool pull_grows = false;         ///< To its full size while it is lifted.
  std::optional<float> hang = 10;  ///< None: it keeps its distance from the finger.
  std::optional<float> lift;       ///< Where it rises to when taken, if not where it hangs.
  float rise = 15;                 ///< How far a fresh one comes up out of the box.
  Easing rise_easing = Easing::linear;
  bool taken_while_rising = true;  ///< False: a fresh one takes no touch until it has risen.
  float fall_depth = 100;
  float fall_speed = 1.1f;
  std::optional<Duration> fall_time;  ///< In place of the speed.
  bool reacts_from_setup = true;
  /// False: a grab finds it as the last one left it, so that one held away from the face to the
  /// end is not waited for again until it has been over the face.
  bool idle_at_grab = true;

  Callback grabbed;
  Callback wiped;  ///< At every move over the face.
  /// When it has been held away from the face for a second. A reaction that comes to an end calls
  /// `rested`, and the next move away from the face waits for another.
  std::function<void(Callback rested)> left_face;
  Callback released;
  Callback renewed;
};

/// The corner of a tissue that sticks out of its box, unfolds under the finger, wipes the baby's
/// face and is dropped; and then the next one.
class Tissue : public DisplayObject {
 public:
  Tissue(ActivityGame& activity, TissueOptions options);

  bool held() const { return has_focus(); }

 private:
  void grab();
  void carry();
  void drop();
  void spawn_pull();
  void unfold(bool open);

  ActivityGame& activity_;
  TissueOptions options_;
  Image& pull_;
  Image& wipe_;
  Handle<Group> box_;
  SoundSlot wipe_sound_{game().sounds};
  bool idle_ = true;  ///< No reaction to its being away from the face is due or playing.
  bool reacting_ = false;
};

}  // namespace nidrello
