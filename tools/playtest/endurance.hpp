#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/harness.hpp"
#include "playtest/random_player.hpp"

namespace nidrello {

/// Takes one reading of memory a round and tells a steady climb from noise. The base is the reading
/// at the end of the warm-up, while caches fill; a later reading that passes it by more than the
/// allowance is growth. A bar that rose with the highest reading so far would rise with a leak too.
class MemoryWatch {
 public:
  MemoryWatch(int warm_up, std::size_t allowance) : warm_up_(warm_up), allowance_(allowance) {}

  /// The next round's reading, in bytes; how far it lies above the base, when past the allowance.
  std::optional<std::size_t> read(std::size_t bytes);

  /// The reading of the last round of the warm-up; nothing until it has been taken.
  std::optional<std::size_t> base() const { return base_; }

 private:
  int warm_up_;
  std::size_t allowance_;
  int rounds_ = 0;
  std::optional<std::size_t> base_;
};

/// The bytes of memory that the process uses. Under the sanitizers it is the heap in use, as their
/// allocator counts it: the resident size there takes in freed blocks held back and their shadow,
/// and jumps by tens of MB with no leak. Otherwise it is the resident size.
std::size_t memory_in_use();

/// What is left at the menu once every other scene has gone. A dialog that the last touches left
/// open there (the parental gate, the more-games panel) is no growth: the back key closes it, or
/// else asks whether to quit, which is turned down.
LiveCounts settle_at_menu(Harness& game);

/// Round after round of random play in one game. After each, the back key must lead to the menu,
/// the run must be clean, and the live counts and memory at the menu must not grow.
class EnduranceGame {
 public:
  static constexpr int warm_up = 8;
  static constexpr std::size_t allowance = 20 << 20;

  EnduranceGame(Harness& game, std::uint64_t seed) : game_(game), player_(game, seed) {}

  /// Roams for a while, then checks; what was found wrong, a line each. The harness's record of
  /// events is cleared at the end, so that a long game does not grow it.
  std::vector<std::string> round(Duration time);

  /// Those played so far.
  int rounds() const { return rounds_; }

 private:
  Harness& game_;
  RandomPlayer player_;
  int rounds_ = 0;
  std::size_t errors_seen_ = 0, missing_seen_ = 0;
  LiveCounts highest_;
  MemoryWatch memory_{warm_up, allowance};
};

/// As "nodes 41 timers 2 tweens 1 listeners 9".
std::string describe(const LiveCounts& live);

}  // namespace nidrello
