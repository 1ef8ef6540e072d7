#pragma once

#include "engine/display/node.hpp"
#include "engine/ports/network.hpp"

namespace nidrello {

class Game;

/// Asks the maker's server whether this region needs a privacy notice, and shows it over the scene
/// until that hides. Once it has been seen, or is not needed, no later run asks again.
class PrivacyNotice : public Owner {
 public:
  explicit PrivacyNotice(Game& game);

  /// For the scene that is being shown. Only the first call of a run acts.
  void init();

  /// Takes the bar away and drops an answer that is still to come.
  void destroy();

 private:
  std::string url(std::string_view action = {}) const;
  void on_answer(const HttpResponse& response);
  void on_shown(bool notify);
  void save_marker() const;
  void note(std::string_view message) const;

  Game& game_;
  bool started_ = false;
  Ticket request_;
  Handle<Node> notice_;
};

}  // namespace nidrello
