#include "playtest/harness.hpp"

#include <algorithm>

#include "app/app.hpp"
#include "core/scene_names.hpp"
#include "scenes/minigame_frame/minigame.hpp"

namespace nidrello {
namespace {

/// A scene and one that it opens itself, which leads back to it: the first stays alive beneath.
constexpr std::pair<std::string_view, std::string_view> openings[] = {
    {scene_names::care, scene_names::diaper_closeup},
    {scene_names::feeding, scene_names::feeding_closeup},
    {scene_names::playroom, scene_names::playroom_closeup},
    {scene_names::puzzle_chooser, scene_names::block_puzzle},
    {scene_names::puzzle_chooser, scene_names::missing_piece},
    {scene_names::puzzle_chooser, scene_names::sudoku},
    {scene_names::puzzle_chooser, scene_names::memory_pairs}};

/// Has the scene drop its content when it hides, as the game's own ways out do. On the way to a
/// scene that it opens itself, the content stays alive beneath as in the game, which opens such a
/// scene only until the win has begun and hidden the close button. Content kept otherwise would
/// show again as it was left, which no touch reaches: a win, say, whose way out failed unseen.
void leave(Scene* scene, std::string_view next) {
  if (!scene || scene->name() == next) return;
  const bool opened =
      std::ranges::count(openings, std::pair{std::string_view{scene->name()}, next}) > 0;
  for (const std::unique_ptr<Node>& child : scene->children()) {
    auto* content = dynamic_cast<Minigame*>(child.get());
    if (content && !(opened && content->close_button().visible)) content->leave_for_good = true;
  }
}

BuildOptions build_options(const HarnessOptions& options) {
  const std::optional<Target> target = parse_target(options.target);
  if (!target) throw std::invalid_argument{"there is no target '" + options.target + "'"};
  return {.target = *target,
          .debug = options.debug,
          .host = options.host,
          .adjust_settings = options.settings};
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : Driver{options}, app_{std::make_unique<App>(ports(), build_options(options))} {
  attach(app_->engine());
  before_jump = [this](std::string_view next) { leave(engine().scenes().current(), next); };
}

Harness::~Harness() = default;

bool Harness::start() {
  return wait_until([this] { return !scene().empty() && !engine().scenes().changing(); }, 2s);
}

bool Harness::go_to(std::string_view name, SceneParams params) {
  if (scene().empty()) start();
  return Driver::go_to(name, std::move(params));
}

}  // namespace nidrello
