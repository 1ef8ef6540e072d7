#pragma once

#include "core/display_object.hpp"

namespace nidrello {
class Crosspromo;
}

namespace nidrello::crosspromo {

/// Opens the panel. It comes and goes with the remote configuration, and wears a mark while there
/// are apps that the player has not seen.
class MoreGamesButton : public DisplayObject {
 public:
  MoreGamesButton(Game& game, Crosspromo& service, bool mini);

 private:
  struct Look;

  void open();
  void set_shown(bool shown);
  void set_marked(bool marked);

  Crosspromo& service_;
  const Look& look_;
  Handle<Image> exclamation_;
  bool shown_;
};

}  // namespace nidrello::crosspromo
