#pragma once

#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// Boils to be noticed, and pours when it is carried to the empty glass.
class Teapot : public Tool {
 public:
  Teapot(FeedingGame& table, Vec2 home);

  /// The lid rattles, and then it steams.
  void boil(bool then_pour = false);

  /// Ends the rattle and the whistle.
  void stop();

 private:
  void grabbed() override;
  void carried() override;
  void dropped() override;
  void steam(bool then_pour);
  void pour();
  void pour_liquid();
  void finish_pouring();
  Image& add_stream(std::string_view name);

  Image& pot_ = add_image(picture("teapot"), {75, 55});
  Image& lid_ = add_image(picture("teapot_cover"), {48, 30}, {0, -11});
  Image& pour1_ = add_stream("pour1");
  Image& pour2_ = add_stream("pour2");
  SoundSlot pour_sound_{game().sounds};
  SoundSlot steam_sound_{game().sounds};
};

}  // namespace nidrello::feeding
