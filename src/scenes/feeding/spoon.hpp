#pragma once

#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// Lies in the bowl, whose coordinates it has, and comes back to it full after every spoonful.
class Spoon : public Tool {
 public:
  Spoon(FeedingGame& table, Callback on_eaten);

  /// Not in the baby's mouth.
  bool full() const { return full_.visible; }

 private:
  void grabbed() override;
  void carried() override;
  void dropped() override;
  void feed();
  void show_full(bool full);

  Callback on_eaten_;
  Image& full_ = add_image(picture("spoon"), {75, 25});
  Image& empty_ = add_image("images/mg_doctor/spoon_empty.png", {75, 25});
  bool first_spoonful_ = true;
};

}  // namespace nidrello::feeding
