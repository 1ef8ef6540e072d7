#pragma once

#include "engine/display/group.hpp"
#include "engine/io/json_fwd.hpp"
#include "engine/ports/network.hpp"

namespace nidrello {

class Game;

/// Event: an answer has been applied. It holds the two settings as they now are.
struct RemoteConfigEvent {
  std::string_view status = "refresh";
  bool rate_dialog = false;
  bool more_tovaki_games = false;
};

/// Lets the maker's server switch the rate dialog and the more-games button, for this run only.
class RemoteConfig : public Owner {
 public:
  enum class Mode { remote, local };

  /// A real answer is three fields in a few dozen bytes: this leaves the server room for many more,
  /// and the costliest answer within it is a parse of some kilobytes.
  static constexpr JsonLimits answer_limits{.most_bytes = 4 << 10, .most_values = 128};

  explicit RemoteConfig(Game& game);

  Mode mode() const { return mode_; }

  /// Only a debug build can reach the local test server.
  void set_mode(Mode mode);

  std::string get_url() const;

  /// Replaces a request that is pending.
  void get_config();
  void cancel_request() { download_request_.cancel(); }

  /// Applies the switches that the record has, and announces the result.
  void parse_config(const Json& data);

  /// Only logs: the configuration is asked for once a run.
  void on_system_event(SystemEvent event) const;

  /// A developer's panel with a client of its own.
  static Group& test(Game& game, Group& parent, Vec2 position = {});

 private:
  void on_config_request(const HttpResponse& response);

  Game& game_;
  Mode mode_ = Mode::remote;
  Ticket download_request_;
};

}  // namespace nidrello
