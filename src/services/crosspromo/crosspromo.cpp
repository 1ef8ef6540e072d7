/*
 * Puts the button into the caller's layer but the panel onto the stage, whose handle keeps a
 * second one from opening.
 */
#include "services/crosspromo/crosspromo.hpp"

#include "services/crosspromo/more_games_button.hpp"
#include "services/crosspromo/panel.hpp"

namespace nidrello {

Node& Crosspromo::add_button(Group& layer, bool mini) {
  return layer.add<crosspromo::MoreGamesButton>(game_, *this, mini);
}

void Crosspromo::open_panel() {
  if (!panel_) panel_ = game_.engine.stage().add<crosspromo::Panel>(game_, catalogue_);
}

}  // namespace nidrello
