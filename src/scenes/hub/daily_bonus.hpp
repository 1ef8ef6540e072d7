#pragma once

#include <functional>
#include <vector>

#include "core/widgets/buttons.hpp"
#include "scenes/minigame_frame/star_counter.hpp"

namespace nidrello::hub {

/// Whether a day has passed since the last bonus. If so, this one is noted as given; and after more
/// than two days the streak begins again.
bool daily_bonus_due(Game& game);

/// A week of prizes, of which today's is given once: for a tap on it, or on the close button.
class BonusPopup : public DisplayObject {
 public:
  /// Without a counter the prize is only stored.
  BonusPopup(Game& game, Handle<StarCounter> counter);

  CloseButton& close_button() const { return *close_; }

 private:
  void on_destroy() override { engine().particles().clean_up(); }
  Group& new_mini_cal(Group& parent, int day);
  Group& cell(int day) const { return cells_.at(static_cast<std::size_t>(day - 1)); }
  void set_current(int day);
  void enable_particles();
  void gift();

  Handle<StarCounter> counter_;
  int current_day_;
  std::vector<std::reference_wrapper<Group>> cells_;  ///< From day 1.
  Group& bg_ = add_layer("bg");
  Group& main_ = add_layer("main");
  Handle<CloseButton> close_;
  bool pressed_ = false;
};

}  // namespace nidrello::hub
