/*
 * Queues a failure for each request and sends nothing. A cancel before the next poll takes the
 * failure out again.
 */
#pragma once

#include <utility>

#include "engine/ports/network.hpp"

namespace nidrello {

/// Every request fails at the next poll.
class OfflineNetwork final : public Network {
 public:
  RequestId get(const std::string&, BodyRules) override {
    // Not returned directly, so callers meet it in poll, as with a real network.
    failures_.push_back({++last_id_, HttpResponse::failure("offline")});
    return last_id_;
  }

  void cancel(RequestId id) override {
    std::erase_if(failures_, [id](const Answer& answer) { return answer.id == id; });
  }

  // Leaves the queue empty, so a failure is delivered once.
  std::vector<Answer> poll() override { return std::exchange(failures_, {}); }

 private:
  RequestId last_id_ = 0;
  std::vector<Answer> failures_;
};

}  // namespace nidrello
