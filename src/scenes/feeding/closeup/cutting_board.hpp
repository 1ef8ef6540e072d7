#pragma once

#include "core/display_object.hpp"
#include "scenes/feeding/closeup/ingredients.hpp"

namespace nidrello::feeding {

/// Brings up the four slices of a fruit, and marks their spots on the toast. It lies at the origin.
class CuttingBoard : public DisplayObject {
 public:
  CuttingBoard(Game& game, const FruitKind& fruit, Callback on_all_placed);

 private:
  void add_fruit(const FruitKind& fruit);
  void slice_placed();

  Callback on_all_placed_;
  Image& board_ = add_image(closeup_picture("cutting_board"), {315, 80});
  int placed_items_ = 0;
};

}  // namespace nidrello::feeding
