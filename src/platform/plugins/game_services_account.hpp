#pragma once

#include <map>
#include <set>

#include "platform/plugins/stand_in.hpp"

namespace nidrello {

/// Stands in for the game-services plugin: one player's account, kept in memory, with no screens.
///
/// Every operation takes one record. When that has a `request` number, the event "answer" brings
/// the number back with `is_error` and the results. Signing in and out raises the event "login".
class GameServicesAccount final : public StandIn {
 public:
  struct Achievement {
    double steps = 0;
    bool unlocked = false;
  };

  struct Snapshot {
    std::string contents;
    std::string description;
  };

  bool signed_in = false;
  std::map<std::string, double> high_scores;
  std::map<std::string, Achievement> achievements;
  std::map<std::string, double> event_counts;
  std::map<std::string, Snapshot> snapshots;

  /// Operations that are to end in an error, and change nothing.
  std::set<std::string, std::less<>> failing;
  bool player_cancels_sign_in = false;

  /// As when the player signs out on one of the platform's own screens.
  void player_signs_out();

  bool offers(std::string_view plugin, std::string_view operation) const override;
  Json call(std::string_view plugin, std::string_view operation, const Json& args) override;

 private:
  void sign_in(const Json& params);

  /// Adds the results to `answer`. False on an error.
  bool perform(std::string_view operation, const Json& params, Json& answer);
  bool perform_on_snapshots(std::string_view operation, const Json& params, Json& answer);
};

}  // namespace nidrello
