#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "playtest/harness.hpp"
#include "playtest/random_player.hpp"

namespace nidrello {

/// Takes one reading of memory a round, over a whole run of game after game, and tells a climb from
/// noise. The base is the reading at the end of the first game's warm-up, while caches fill; any
/// later reading, in that game or another, that passes it by more than the allowance is growth. A
/// bar that rose with the highest reading so far would rise with a leak too, and a base of each
/// game's own would not see a leak that is slow or spread over games.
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

/// How far above the base a reading may lie. With no leak, over hundreds of games, the resident
/// size rose by up to 6.6 MB above it, as later games sit a little higher than the first; over
/// some twenty under the sanitizers, the heap in use by up to 1.3 MB, as a game's caches go on
/// filling after the warm-up.
#ifdef __SANITIZE_ADDRESS__
inline constexpr std::size_t memory_allowance = 5 << 19;
#else
inline constexpr std::size_t memory_allowance = 10 << 20;
#endif

/// Takes the live counts at the menu once a round, within one game, and tells growth that lasts
/// from what a frame happens to hold: a baby's pause between two animations is a timer in the one
/// frame in which it runs. After the warm-up, counts that pass the highest before are growth when
/// the next reading passes it too.
class LiveWatch {
 public:
  explicit LiveWatch(int warm_up) : warm_up_(warm_up) {}

  struct Growth {
    LiveCounts past, to;
  };

  /// The next round's counts; the highest before and what lasted from the reading before, when
  /// that passes them.
  std::optional<Growth> read(const LiveCounts& live);

 private:
  int warm_up_;
  int rounds_ = 0;
  LiveCounts highest_;
  std::optional<LiveCounts> last_;
};

/// What is left at the menu once every other scene has gone. A dialog that the last touches left
/// open there (the parental gate, the more-games panel) is no growth: the back key closes it, or
/// else asks whether to quit, which is turned down.
LiveCounts settle_at_menu(Harness& game);

/// What was found wrong.
struct Fault {
  std::string what;
  /// Seen by watching over the whole run, so that its game played alone need not show it.
  bool of_the_run = false;
};

/// Round after round of random play in one game. After each, the back key must lead to the menu,
/// the run must be clean, and the live counts and memory at the menu must not grow. The memory is
/// watched over the whole run, and so is handed in.
class EnduranceGame {
 public:
  static constexpr int warm_up = 8;

  EnduranceGame(Harness& game, std::uint64_t seed, MemoryWatch& memory)
      : game_(game), player_(game, seed), memory_(memory) {}

  /// Roams for a while, then checks; what was found wrong. The harness's record of events is
  /// cleared at the end, so that a long game does not grow it.
  std::vector<Fault> round(Duration time);

  /// Those played so far.
  int rounds() const { return rounds_; }

 private:
  Harness& game_;
  RandomPlayer player_;
  MemoryWatch& memory_;
  int rounds_ = 0;
  std::size_t errors_seen_ = 0, missing_seen_ = 0;
  LiveWatch live_{warm_up};
};

/// As "nodes 41 timers 2 tweens 1 listeners 9".
std::string describe(const LiveCounts& live);

/// What the endurance tool is asked: `endurance [--target NAME] [HOURS] [SEED]`.
struct EnduranceOptions {
  static constexpr Duration round_time = 5min;
  static constexpr int rounds_a_game = 24;
  static constexpr Duration game_time = rounds_a_game * round_time;

  double hours = 1;
  std::uint64_t first_seed = 1;
  /// The target of every game; without it, the games take the five targets in turn.
  std::optional<std::string> target;

  /// Nothing for an option that the tool does not take, or a target that the game lacks.
  static std::optional<EnduranceOptions> parse(std::span<const std::string_view> args);

  int games() const;

  /// The target and the seed of the game with that index, from 0.
  struct Game {
    std::string target;
    std::uint64_t seed;

    bool operator==(const Game&) const = default;
  };
  Game game(int index) const;
};

/// Where in a run a fault was found.
struct FaultPlace {
  int game = 0;  ///< From 0.
  int round = 0;
  Duration time{};
  std::string scene;
};

/// The line that reports a fault, and the command that plays it again: its game alone, or for a
/// fault of the run, the run up to that game. As "FAULT error: ...: target amazon seed 12807 round
/// 14 at 4200016 ms in menu; again: endurance --target amazon 2 12807".
std::string fault_line(std::string_view program, const EnduranceOptions& run, const Fault& fault,
                       const FaultPlace& place);

}  // namespace nidrello
