#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/basics/owner.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

class Game;

/// Event: the outcome of an operation, all in texts.
struct GameServicesEvent {
  std::string action;
  std::string status;  ///< "true" or "false".
  std::optional<std::string> real_name;
  std::optional<std::string> value;

  bool operator==(const GameServicesEvent&) const = default;
};

/// Sign-in, leaderboards, achievements, events and saved games of the "play" target's store.
///
/// Without a signed-in player, an operation that reports does so at once, with "false". An empty id
/// or file name counts as missing. Scores and steps are numbers, or texts that hold one; `name` is
/// the caller's own for the item, and comes back as `real_name`.
class GameServices : public Owner {
 public:
  using Name = std::optional<std::string>;

  /// What it needs to know of the game's progress.
  struct Levels {
    /// The level that a snapshot's encoded contents hold; none when they cannot be read.
    std::function<std::optional<double>(const std::string& contents)> get_info;
    /// The player's level on this device.
    std::function<std::optional<double>()> get_stats_data;
  };

  struct LeaderboardOptions {
    bool friends_only = false;
    std::string time_span;  ///< "all time", "weekly" or "daily".
  };

  /// Initialises itself 100 ms later.
  GameServices(Game& game, Levels levels);

  /// False on any other target. After an error it may be called again.
  bool init();
  bool initialized() const { return initialized_; }

  void login(bool user_initiated = false);
  void logout();
  bool is_connected(bool notify = false);

  /// Without an id, all of them.
  void show_leaderboard(const std::string& id, const LeaderboardOptions& options);
  void submit_leaderboard_score(const std::string& id, const Json& score, Name name = {});

  void show_achievements();
  void increment_achievement(const std::string& id, const Json& steps, Name name = {});
  void unlock_achievement(const std::string& id, Name name = {});
  void load_achievements(bool reload = false);

  void submit_event(const std::string& id, const Json& steps, Name name = {});

  void show_snapshots_dialog(const std::string& title = "My Savegames");
  void open_snapshot(const std::string& filename, bool check_only = false);
  void load_snapshots(bool reload = false);

  /// With `only_if_higher` it spares a saved game of a higher level than the device's, and reports
  /// nothing but a failure to open. Both give false when an argument is missing.
  bool save_snapshot(const std::string& filename, const std::optional<std::string>& data,
                     const std::string& description, bool only_if_higher = false);
  bool delete_snapshot(const std::string& filename);

 private:
  using Answer = std::function<void(bool succeeded, const Json& answer)>;

  /// An event that still lacks its status.
  struct Report {
    std::string action;
    Name real_name;
    std::optional<std::string> value;
  };

  void call(std::string_view operation, Json params, Answer answer = {});
  void open(const std::string& filename, bool create, Answer answer);
  void on_answer(const Json& answer);
  void on_login(const Json& answer);
  bool signed_in(const std::optional<Report>& refusal = {});
  bool check(bool valid, std::string_view operation) const;
  bool saved_game_is_ahead(const Json& snapshot) const;
  void send(const Report& report, bool status);
  Answer sending(Report report);

  Game& game_;
  Levels levels_;
  bool initialized_ = false;
  bool initializing_ = false;
  std::map<int, Answer> outstanding_;
  int last_request_ = 0;
};

}  // namespace nidrello
