#pragma once

#include "engine/display/node.hpp"
#include "engine/io/http.hpp"
#include "engine/io/json_fwd.hpp"

namespace nidrello {

class Game;

/// Asks the maker's server whether this region needs a privacy notice, and shows it over the scene
/// until that hides. Once it has been seen, or is not needed, no later run asks again.
class PrivacyNotice : public Owner {
 public:
  /// Also for the answers to its open and close calls, which are never read. A real answer is five
  /// fields and a text of a few lines, a few hundred bytes: the bar shows a handful of lines, and a
  /// text of this size would be hundreds.
  static constexpr JsonLimits answer_limits{.most_bytes = 16 << 10, .most_values = 128};

  explicit PrivacyNotice(Game& game);

  /// For the scene that is being shown. Only the first call of a run acts.
  void init();

  /// Takes the bar away and drops an answer that is still to come.
  void destroy();

 private:
  std::string url(std::string_view action = {}) const;
  void on_answer(const HttpResponse& response);
  void on_shown(bool notify);
  /// Tells the server that the bar came or went.
  void ping(std::string_view action, Http::Listener then);
  void save_marker() const;
  void note(std::string_view message) const;

  Game& game_;
  bool started_ = false;
  Ticket request_;
  Handle<Node> notice_;
};

}  // namespace nidrello
