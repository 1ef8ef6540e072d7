#pragma once

#include <chrono>
#include <memory>

#include "engine/ports/network.hpp"

namespace nidrello {

struct HttpOptions {
  /// In real time, for a whole request with its redirects.
  std::chrono::milliseconds timeout{30'000};
  std::size_t max_body_bytes = std::size_t{32} << 20;

  /// How long each `poll` waits for the requests under way. A clock that runs faster than the real
  /// one needs this, so that answers come at the same game time in every run.
  std::chrono::milliseconds patience{0};
};

/// The real network. Its thread starts with the first request.
std::unique_ptr<Network> make_http_network(const HttpOptions& options = {});

}  // namespace nidrello
