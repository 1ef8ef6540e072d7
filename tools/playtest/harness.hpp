#pragma once

#include "playtest/driver.hpp"

namespace nidrello {

class App;

/// The whole game, at the moment of its launch: no frame has run yet.
class Harness : public Driver {
 public:
  /// Throws `std::invalid_argument` for an unknown target.
  explicit Harness(const HarnessOptions& options = {});
  ~Harness();

  App& app() { return *app_; }

  /// Runs the start-up, until the first scene has faded in.
  bool start();

  /// Runs the start-up first, if that is still to come. This jump, like every one, leaves the
  /// scene that shows for good, as its close button would; but an activity that opens its own
  /// close-up, or the puzzle chooser a puzzle, stays alive beneath as in the game, until its win
  /// begins. A jump to the scene that shows keeps it, and shows it again with `params`.
  bool go_to(std::string_view name, SceneParams params = {});

 private:
  std::unique_ptr<App> app_;
};

}  // namespace nidrello
