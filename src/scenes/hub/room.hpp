#pragma once

#include "core/display_object.hpp"

namespace nidrello::hub {

/// The kindergarten behind the babies. Eleven of its things answer a tap.
class Room : public DisplayObject {
 public:
  explicit Room(Game& game);

 private:
  Node& item(const char* name) const { return *items.at(name); }

  /// A touch stills the thing; its lifting plays `sound`, if any, and runs `react`.
  void on_room_touch(const char* name, const char* sound, std::function<void(Node&)> react);

  void shake_rattle(Node& toy);
  void swing_poster(Node& poster);
  void hop(Node& ball);
  void throw_ball(Node& ball);

  float bounce_ball_ = 30;
  float basket_ball_ = 120;
  SoundSlot basket_sound_{game().sounds};
};

/// Rattles a node from side to side, and then calls back.
void wobble(Node& node, Callback callback = {});

}  // namespace nidrello::hub
