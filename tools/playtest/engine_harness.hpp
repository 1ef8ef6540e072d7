#pragma once

#include "playtest/driver.hpp"

namespace nidrello {

/// A bare engine with an empty stage, and no game on it.
class EngineHarness : public Driver {
 public:
  explicit EngineHarness(const HarnessOptions& options = {}) : Driver{options} { attach(engine_); }

  Group& stage() { return engine_.stage(); }

 private:
  Engine engine_{ports()};
};

}  // namespace nidrello
