#pragma once

#include "scenes/feeding/recipe.hpp"
#include "scenes/feeding/tool.hpp"

namespace nidrello::feeding {

/// What was made in the close-up. It lies on the plate until it is carried to the baby's mouth.
class Sandwich : public Tool {
 public:
  /// `on_eaten` is called once the sandwich is gone.
  Sandwich(FeedingGame& table, Vec2 plate, Recipe recipe, Callback on_eaten);

 private:
  void grabbed() override;
  void carried() override;
  void dropped() override;
  void eat();

  Callback on_eaten_;
};

}  // namespace nidrello::feeding
