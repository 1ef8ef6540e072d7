/*
 * Turns each error and each missing resource of a run into a failure of its own, shown at the
 * caller's line instead of here.
 */
#include "support/expect_clean.hpp"

#include <gtest/gtest.h>

namespace nidrello {

void expect_clean(const Driver& game, std::source_location from) {
  const int line = static_cast<int>(from.line());
  for (const std::string& error : game.errors()) {
    ADD_FAILURE_AT(from.file_name(), line) << "unhandled error: " << error;
  }
  for (const std::string& resource : game.missing()) {
    ADD_FAILURE_AT(from.file_name(), line) << "missing resource: " << resource;
  }
}

}  // namespace nidrello
