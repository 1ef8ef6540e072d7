#pragma once

#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// Pours when it is carried over a bowl that has no milk yet. It is drawn mirrored.
class MilkCarton : public Tool {
 public:
  static constexpr Vec2 shelf_scale{-0.8f, 0.8f};

  MilkCarton(FeedingGame& table, Vec2 home);

 private:
  void grabbed() override;
  void carried() override;
  void dropped() override;
  void pour();
  void pour_liquid();
  void stop_liquid();
  Sequence back_to_shelf();
  Image& add_stream();

  Image& cap_;
  Image& stream1_ = add_stream();
  Image& stream2_ = add_stream();
  SoundSlot pour_sound_{game().sounds};
};

}  // namespace nidrello::feeding
