#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/io/json_fwd.hpp"

namespace nidrello {

class Game;

/// The one way to the analytics services. Only builds with ads report: in the others nothing
/// starts and every report is refused. A report is accepted even when no service is there to get
/// it.
class Analytics {
 public:
  struct Parameter {
    std::string name;
    std::variant<std::string, bool, double> value;
  };

  explicit Analytics(Game& game) : game_(game) {}

  /// False when the settings switch the service off.
  bool init_google_analytics();
  bool init_firebase_analytics();

  /// True when accepted. An empty name, category or action is refused.
  bool log_screen(std::string_view name);
  bool log_event(std::string_view category, std::string_view action,
                 std::optional<std::string_view> label = {});
  bool log_event(std::string_view category, std::initializer_list<Parameter> parameters);

  /// Starts GameAnalytics, if the settings hold its keys. It follows the scene manager's changes,
  /// or else those of the older one.
  void init_gameanalytics(bool current_scene_manager = true);

  /// Sends a record with an "event_id" to GameAnalytics. False when it was not sent.
  bool log(const Json& event, std::string_view category = "design");

  /// Reports are never held back for want of a connection.
  static bool test_network_connection() { return true; }

 private:
  bool report(std::string_view category, const Json& action, const Json& label);
  void report_to_firebase(std::string_view category, const Json& action, const Json& label);
  std::string firebase_prep_string(std::string text, std::size_t most_bytes) const;
  void call(std::string_view plugin, std::string_view operation, const Json& args);

  Game& game_;
  bool google_started_ = false;
  bool firebase_started_ = false;
  bool gameanalytics_started_ = false;
};

}  // namespace nidrello
