#pragma once

#include <csignal>

#include <sys/resource.h>

namespace nidrello {

/// While it lasts, no file of the process grows beyond a few bytes, as on a full disk: a write past
/// them fails instead of ending the process.
class NoFileLargerThan {
 public:
  explicit NoFileLargerThan(rlim_t bytes) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit little{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &little);
  }
  ~NoFileLargerThan() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  NoFileLargerThan(const NoFileLargerThan&) = delete;
  NoFileLargerThan& operator=(const NoFileLargerThan&) = delete;

 private:
  void (*signal_)(int);
  rlimit before_{};
};

}  // namespace nidrello
