/*
 * Hides a picture under four tiles, each leading to a puzzle, and takes away the tile of a
 * finished one. Which tiles are gone and which picture lies beneath is kept in the game, so both
 * outlast a board. Coming back from a solved puzzle builds a new board that shrinks that tile
 * away. When all four are done, a tick leads to the celebration and back to the hub.
 */
#include "scenes/puzzles/chooser.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "scenes/minigame_frame/win.hpp"
#include "scenes/puzzles/stars.hpp"

namespace nidrello::puzzles {
namespace {

constexpr int picture_count = 5;
constexpr float wallpaper_tile = 64;
// By puzzle index, starting at the upper right. With tiles of 112, offsets of 56 make them meet in
// the middle and cover 224 of the picture's 225.
constexpr Vec2 tile_offsets[] = {{56, -56}, {-56, -56}, {56, 56}, {-56, 56}};

std::string file(std::string_view name) {
  return fmt::format("images/mg_activities/{}", name);
}

}  // namespace

ChooserBoard::ChooserBoard(Game& game, std::optional<Puzzle> unlock_game)
    : Board(game, scene_names::puzzle_chooser) {
  // Entering from the hub starts a new round; coming back from a puzzle keeps the tiles already
  // won.
  if (engine().scenes().previous_name() == scene_names::hub) {
    note("came from kindergarden");
    reset_cycle();
  }
  add_picture();
  for (const Puzzle puzzle : all_puzzles) add_tile(puzzle);
  tiles_[index_of(Puzzle::sudoku)]->to_front();

  // The reset has to wait until picture and tiles are built, since both read what it clears. This
  // board goes on showing the finished picture, and the next one starts afresh.
  if (std::ranges::all_of(game.puzzle_minigame_finished, std::identity{})) {
    lines_->visible = false;
    after("w8", 500ms, [this] { bring_tick(); });
    reset_cycle();
  }
  // The tile was hidden when it was added, because its puzzle is finished; `unlock` brings it back
  // just to let it shrink.
  if (unlock_game) unlock(*tiles_[index_of(*unlock_game)]);
}

void ChooserBoard::reset_cycle() {
  game().puzzle_minigame_finished = {};
  game().activites_picture.reset();
}

void ChooserBoard::add_picture() {
  auto& picture = game().activites_picture;
  // Drawn once per round, so each board of that round shows the same picture.
  if (!picture) picture = engine().random().between(1, picture_count);

  Image& wall = back().add_image(file("bg_pattern.png"), game().screen.size(), centre);
  // Repeats the pattern in squares of 64: a screen 704 wide gets 11 across.
  wall.tiling = Image::Tiling{.count = wall.size / wallpaper_tile};
  back().add_image(file("bg_shadow.png"), design_size, centre);
  back().add_image(file("border.png"), {235, 235}, centre);
  middle().add_image(file(fmt::format("picture_{}.png", *picture)), {225, 225}, centre);
  lines_ = middle().add_image(file("lines.png"), {225, 225}, centre);
}

void ChooserBoard::add_tile(Puzzle puzzle) {
  const std::size_t index = index_of(puzzle);
  Image& tile = front().add_image(file(fmt::format("square_{}.png", index + 1)), {112, 112},
                                  centre + tile_offsets[index]);
  tiles_[index] = tile;
  tile.visible = !game().puzzle_minigame_finished[index];
  tile.on_touch([this, &tile, puzzle](const Touch& touch) {
    if (touch.began()) {
      tile.take_focus();
      tile.set_scale(0.95f);
      game().sounds.button_sound();
    } else if (touch.lifted() && tile.has_focus()) {
      tile.set_scale(1);
      tile.release_focus();
      // Does not go through `leave_to`, so the chooser is not marked as left for good and its
      // scene stays for the way back.
      change_scene(scene_name(puzzle), 200ms);
    }
    return true;
  });
}

void ChooserBoard::unlock(Image& tile) {
  tile.take_touches(false);
  tile.visible = true;
  sequence("t1")
      .tween(tile, 500ms, {.scale = vanished, .easing = Easing::in_sine})
      .then([this, &tile] {
        burst_tile_stars(game(), front(), tile.position());
        tile.visible = false;
      });
  // Timed to go with the stars, but under a name of its own, so that leaving can silence it
  // without touching the animation.
  after("s1", 500ms, [this] { unlock_sound_.play("all_particles"); });
}

void ChooserBoard::on_hide() {
  cancel("s1");
  unlock_sound_.stop();
}

void ChooserBoard::bring_tick() {
  tick_ = slide_in_tick(game(), ui(), [this] { win_screen(); });
}

void ChooserBoard::win_screen() {
  tick_->used = true;
  tick_->visible = false;
  close_button().visible = false;
  engine().particles().clean_up();
  celebrate(game(), ui(), star_counter_, [this] { leave_to(scene_names::hub, 200ms); });
}

void ChooserBoard::on_close() {
  // Tells `on_destroy` to bring back the banner that was hidden when the board was built. A board
  // that is merely replaced does not come through here.
  prev_banners_ = true;
  leave_to(scene_names::hub, 100ms);
}

void ChooserBoard::on_destroy() {
  note("destroy select mingame puzzle");
  if (prev_banners_) game().ads->show_banner(true, false);
}

void ChooserScene::on_create(const SceneParams& /*params*/) {
  build_game<ChooserBoard>(std::nullopt);
}

void ChooserScene::on_show(ScenePhase phase, const SceneParams& params) {
  const auto* unlock = params.get<UnlockGame>();
  // Waits until the scene is fully shown, so the tile shrinks in plain view. Without a tile to
  // unlock, the board that is there stays.
  if (phase == ScenePhase::did && unlock) build_game<ChooserBoard>(unlock->puzzle);
  BoardScene::on_show(phase, params);
}

void ChooserScene::on_hide(ScenePhase phase) {
  // The unlock sound is stopped as soon as hiding begins, not when it is over.
  if (phase == ScenePhase::will) board_->on_hide();
  // Comes before the base class, which may destroy the scene along with its board.
  if (phase == ScenePhase::did && board_->leave_for_good) board_->note("DEST ACTIVITIES");
  BoardScene::on_hide(phase);
}

}  // namespace nidrello::puzzles
