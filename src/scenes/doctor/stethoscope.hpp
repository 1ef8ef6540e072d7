#pragma once

#include <array>

#include "core/display_object.hpp"
#include "scenes/minigame_frame/frame_factor.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// The screen beside the bed whose line beats while the stethoscope listens.
class Monitor : public DisplayObject {
 public:
  Monitor(Game& game, Vec2 position);

  void start_measure();

 private:
  void on_frame(Duration now);
  void beat();

  Group& back_ = add_layer("back");
  Group& hb_line_ = add_layer("hb_line");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  std::array<Image*, 3> lines_{};
  Image& heart_;
  SoundSlot heartbeat_{game().sounds};
  FrameFactor frame_factor_;
  bool measure_ = false;
};

/// Lies by the bed. Taken up, it is a large one whose chest piece the child brings to the baby's
/// chest, where it listens for five seconds.
class Stethoscope : public DisplayObject {
 public:
  Stethoscope(DoctorGame& doctor, Vec2 position);

 private:
  bool touch_small(const Touch& touch);
  bool touch_large(const Touch& touch);
  void take_up();
  void carry(Vec2 finger);
  void listen_to_chest();
  void add_cover();
  void end_measure(bool counted);
  void put_back();

  DoctorGame& doctor_;
  Group& main_ = add_layer("main");
  Group& front_ = add_layer("front");
  Image& small_;
  Image& large_;
  Handle<Monitor> monitor_;
  Handle<Node> cover_;
  Vec2 offset_{};
  bool first_grab_ = false;
};

}  // namespace nidrello::doctor
