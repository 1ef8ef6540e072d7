#pragma once

#include "core/display_object.hpp"

namespace nidrello {
class ScrollView;
}

namespace nidrello::dress_up {

inline constexpr Vec2 playsuit_size{150, 197};

/// The picture of a closet item, from 1.
std::string playsuit_picture(int item);

/// The playsuit skin that a closet item shows, and the other way round: 7 and 8 are each other's.
constexpr int playsuit_counterpart(int number) {
  return number == 7 ? 8 : number == 8 ? 7 : number;
}

/// The nearest scroll position at which an item hangs in the middle; of two, the earlier item's.
float snap_position(float content_x);

/// The lit rail of playsuits. A finger slides it sideways, and pulls one out upwards or downwards.
class Closet : public DisplayObject {
 public:
  /// Gets the touch that is under way. The item itself stays on its hanger.
  using Pulled = std::function<void(int item, const Touch&)>;

  /// It shows all that it holds in one long glide, and then calls `opened`.
  Closet(Game& game, Pulled pulled, Callback opened);

 private:
  void hang(int item);
  bool touch_item(Node& hanging, int item, const Touch& touch);
  void add_lights();

  ScrollView& clothes_menu_;
  Pulled pulled_;
};

}  // namespace nidrello::dress_up
