#pragma once

#include "core/game.hpp"
#include "playtest/engine_harness.hpp"

namespace nidrello {

/// The core on an empty stage: no start-up, and no scene in the way.
class BareGame : public EngineHarness {
 public:
  explicit BareGame(const HarnessOptions& options = {})
      : EngineHarness{options},
        settings_{Settings::make({.target = parse_target(options.target).value(),
                                  .debug = options.debug,
                                  .adjust_settings = options.settings},
                                 device().info(), engine().screen())} {}
  ~BareGame() { engine().shut_down(); }

  Game& game() { return game_; }

 private:
  Settings settings_;
  DebugLog log_{engine(), settings_};
  Game game_{engine(), settings_, log_};
};

}  // namespace nidrello
