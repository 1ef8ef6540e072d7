#pragma once

#include <map>

#include "scenes/feeding/closeup/choice.hpp"
#include "scenes/feeding/closeup/toast.hpp"
#include "scenes/minigame_frame/minigame.hpp"

namespace nidrello::feeding {

/// Making a sandwich: a spread is chosen and rubbed in, then a fruit is chosen and laid on it.
class ToastGame : public CloseUp {
 public:
  explicit ToastGame(Game& game);

 private:
  void show_spreads();
  void spread_hint();
  void offer(const SpreadKind& spread);
  void spread_rubbed_in(Spread spread);
  void next_step();
  void hide_spreads();

  void show_fruits();
  void fruit_hint();
  void offer(const FruitKind& fruit);
  void slice(const FruitKind& fruit);

  std::map<Spread, Choice*> jars_;
  std::map<Fruit, Choice*> fruits_;
  Handle<Toast> toast_;
  Handle<Node> cutting_board_;
  std::optional<Spread> spread_;  ///< The last that was rubbed in.
  bool jars_leaving_ = false;
};

}  // namespace nidrello::feeding
