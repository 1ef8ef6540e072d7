/*
 * Finds its way to an activity by tapping pictures, going home and back for a new look at the hub
 * while the wanted icon is not there.
 */
#include "support/hub.hpp"

#include "core/scene_names.hpp"

namespace nidrello {
namespace {

bool tap_to(Driver& game, std::string_view picture, std::string_view scene) {
  const auto seen = game.find_picture(picture);
  if (!seen) return false;
  game.tap(seen->position);
  return game.wait_for_scene(scene, 2s);
}

}  // namespace

bool enter_from_hub(Driver& game, Activity activity) {
  if (game.scene().empty()) game.wait_for_scene(scene_names::menu);
  game.wait(300ms);
  const ActivityInfo& info = info_of(activity);
  // Thirty visits at most, so an icon that never shows gives false instead of an endless loop.
  for (int visit = 0; visit < 30; ++visit) {
    if (game.scene() == scene_names::menu && !tap_to(game, "/play.png", scene_names::hub))
      return false;
    if (game.find_picture(info.icon)) return tap_to(game, info.icon, info.scene);
    if (!tap_to(game, "/button_home.png", scene_names::menu)) return false;
  }
  return false;
}

}  // namespace nidrello
