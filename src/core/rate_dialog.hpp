#pragma once

#include <optional>

#include "core/storage.hpp"
#include "engine/basics/time.hpp"

namespace nidrello {

class Engine;
class Game;

/// The file "options.data". Nothing is kept in memory.
class OptionsStore {
 public:
  struct RateState {
    enum class Choice { ask = 1, rated = 2 };

    Choice choice;
    WallTime since;  ///< When the present waiting period began.
  };

  /// Starts a waiting period, unless the file is there and holds one.
  explicit OptionsStore(const Engine& engine);

  RateState get_rate_dialog() const;
  std::optional<WallTime> get_gift() const;

  /// Both keep the other keys, and give false when the file could not be written.
  bool set_rate_dialog(RateState state) const;
  bool set_gift(WallTime date) const;

 private:
  load_save::Table load() const;

  const Engine& engine_;
};

/// Asks the player to rate the game, if that is allowed and due. True when it put up the alert.
bool rate_dialog(Game& game);

}  // namespace nidrello
