/*
 * Registers a factory with the engine's scene manager under each scene's name, so no scene is
 * built until its factory runs. Every factory makes a new scene and hands it the app's one Game;
 * the menu's also passes on the crosspromo and the privacy notice.
 */
#include "app/scene_table.hpp"

#include "app/app.hpp"
#include "scenes/care/care_game.hpp"
#include "scenes/care/diaper_close_up.hpp"
#include "scenes/doctor/doctor_game.hpp"
#include "scenes/dress_up/dress_up_game.hpp"
#include "scenes/feeding/closeup/toast_game.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/hub/hub_scene.hpp"
#include "scenes/menu/menu_scene.hpp"
#include "scenes/minigame_frame/minigame_scene.hpp"
#include "scenes/playroom/origami_game.hpp"
#include "scenes/playroom/playroom_game.hpp"
#include "scenes/puzzles/block_puzzle.hpp"
#include "scenes/puzzles/chooser.hpp"
#include "scenes/puzzles/mark_objects.hpp"
#include "scenes/puzzles/missing_piece.hpp"
#include "scenes/puzzles/sudoku.hpp"

namespace nidrello {
namespace {

// The factory keeps references, not copies, to the game and the services. They have to exist when
// the scene is registered and live for as long as the factory can still be called.
template <class SceneType, class... Services>
void add(App& app, std::string_view name, Services&... services) {
  app.engine().scenes().add(name, [&game = app.game(), &services...] {
    return std::make_unique<SceneType>(game, services...);
  });
}

}  // namespace

// The app's accessors used here read optionals with value(), which throws std::bad_optional_access
// on an empty one. The game, the crosspromo and the privacy notice must therefore be made before
// this runs.
void add_scenes(App& app) {
  add<MenuScene>(app, scene_names::menu, app.crosspromo(), app.privacy_notice());
  add<HubScene>(app, scene_names::hub);
  add<MinigameScene<dress_up::DressUpGame>>(app, scene_names::dress_up);
  add<MinigameScene<care::CareGame>>(app, scene_names::care);
  add<MinigameScene<care::DiaperCloseUp>>(app, scene_names::diaper_closeup);
  add<MinigameScene<doctor::DoctorGame>>(app, scene_names::doctor);
  add<MinigameScene<playroom::PlayroomGame>>(app, scene_names::playroom);
  add<MinigameScene<playroom::OrigamiGame>>(app, scene_names::playroom_closeup);
  add<puzzles::ChooserScene>(app, scene_names::puzzle_chooser);
  add<puzzles::PuzzleScene<puzzles::BlockPuzzleGame>>(app, scene_names::block_puzzle);
  add<puzzles::PuzzleScene<puzzles::MissingPieceGame>>(app, scene_names::missing_piece);
  add<puzzles::PuzzleScene<puzzles::SudokuGame>>(app, scene_names::sudoku);
  add<puzzles::PuzzleScene<puzzles::MarkObjectsGame>>(app, scene_names::memory_pairs);
  add<MinigameScene<feeding::FeedingGame>>(app, scene_names::feeding);
  add<MinigameScene<feeding::ToastGame>>(app, scene_names::feeding_closeup);
}

}  // namespace nidrello
