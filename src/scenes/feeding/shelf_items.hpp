#pragma once

#include <vector>

#include "core/display_object.hpp"

namespace nidrello::feeding {

/// The four utensils under the upper shelf. A touch on any sets them all swinging.
class ShelfItems : public DisplayObject {
 public:
  explicit ShelfItems(Game& game);

 private:
  void swing_all();

  std::vector<Image*> utensils_;
  bool swinging_ = false;
};

}  // namespace nidrello::feeding
