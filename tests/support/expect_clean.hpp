#pragma once

#include <source_location>

#include "playtest/driver.hpp"

namespace nidrello {

/// Fails the test if the run has had an unhandled error or a missing resource.
void expect_clean(const Driver& game, std::source_location from = std::source_location::current());

}  // namespace nidrello
