#pragma once

#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// Pours when it is carried over a bowl that has no cereal yet.
class CerealBox : public Tool {
 public:
  CerealBox(FeedingGame& table, Vec2 home);

 private:
  void grabbed() override;
  void carried() override;
  void dropped() override;
  void pour();
  Sequence back_to_shelf();

  SoundSlot pour_sound_{game().sounds};
};

}  // namespace nidrello::feeding
