#pragma once

#include "core/settings.hpp"
#include "engine/engine.hpp"

namespace nidrello {

/// One run of the game on a platform.
class App {
 public:
  App(Platform platform, BuildOptions options);

  Engine& engine() { return engine_; }

 private:
  BuildOptions options_;
  Engine engine_;
};

}  // namespace nidrello
