#pragma once

#include "core/display_object.hpp"

namespace nidrello::feeding {

class FeedingGame;

/// Opens the toast close-up, unless a sandwich still waits on the plate.
class Toaster : public DisplayObject {
 public:
  Toaster(FeedingGame& table, Vec2 place);

 private:
  void push_lever();
  void show_lever(bool down);

  FeedingGame& table_;
  Image& lever_up_;
  Image& lever_down_;
  SoundSlot sound_{game().sounds};
};

}  // namespace nidrello::feeding
