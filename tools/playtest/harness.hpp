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

  /// Runs the start-up first, if that is still to come.
  bool go_to(std::string_view name, SceneParams params = {});

 private:
  std::unique_ptr<App> app_;
};

}  // namespace nidrello
