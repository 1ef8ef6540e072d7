#pragma once

#include "core/display_object.hpp"
#include "scenes/feeding/closeup/ingredients.hpp"

namespace nidrello::feeding {

/// The slice of toast, on which a finger rubs a dollop of spread into a layer.
class Toast : public DisplayObject {
 public:
  /// `on_spread` is called for every move over a spread that is rubbed in.
  Toast(Game& game, std::function<void(Spread)> on_spread);

  /// A fresh dollop, in place of whatever was on the toast.
  void add_spread(const SpreadKind& spread);

  /// The hand that shows how to rub.
  void hint();
  void stop_hint();

 private:
  void touch(const Touch& touch);
  void rub(float reach);

  std::function<void(Spread)> on_spread_;
  Group& front_ = add_layer("front");
  Image& hand_ = add_layer("ui").add_image("images/ui/hand.png", {40, 55});
  Handle<Image> layer_;
  Handle<Image> dollop_;
  SoundSlot rubbing_sound_{game().sounds};
  Spread spread_id_{};
  float distance_sum_ = 0;
  bool spreading_done_ = false;
};

}  // namespace nidrello::feeding
