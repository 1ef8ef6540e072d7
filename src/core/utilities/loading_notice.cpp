/*
 * Says that the game is busy, by a text on the stage or by a device property.
 */
#include "core/utilities/loading_notice.hpp"

#include "engine/engine.hpp"

namespace nidrello {

void LoadingNotice::show_loading(bool on) {
  // The old text goes first, so repeated calls with true never leave two.
  loading_img_.destroy();
  if (!on) return;
  loading_img_ = engine_.stage().add_text("Loading...", {.font = "FredokaOne-Regular", .size = 22},
                                          engine_.screen().content.centre());
}

void LoadingNotice::loading_screen(bool on) {
  engine_.device().set_property("activityIndicator", on ? "true" : "false");
}

}  // namespace nidrello
