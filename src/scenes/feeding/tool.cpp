/*
 * Gives the things on the table their common cycle of use. A grab makes the tool the active one
 * and draws the baby's gaze; letting go shuts out touches and hands over to the subclass, which
 * must end the use with `rest` or `put_down` before the tool can be picked up again.
 */
#include "scenes/feeding/tool.hpp"

#include "core/ui_effects.hpp"
#include "scenes/feeding/feeding_game.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::feeding {

std::string picture(std::string_view name) {
  return "images/mg_feeding/" + std::string{name} + ".png";
}

// `name` is kept as a view, so its text must outlive the tool.
Tool::Tool(FeedingGame& table, std::string_view name, Vec2 home, float lift)
    : DisplayObject(table.game()), table_(table), home_(home), name_(name) {
  move_to(home);
  make_draggable(*this, *this,
                 {.raise = lift,
                  .keeps_focus = true,
                  .grabbed = [this] { pick_up(); },
                  .moved = [this] { carried(); },
                  .released =
                      [this] {
                        take_touches(false);
                        dropped();
                      }});
}

void Tool::pick_up() {
  stop_bounce(*this);
  to_front();
  table_.active_tool = name_;
  table_.look_at(*this);
  grabbed();
}

Sequence Tool::go_home(TweenTo to) {
  to.position = home_;
  to.rotation = 0;
  return nidrello::go_home(*this, to);
}

Sequence Tool::go_home_in(Duration time) {
  return tween(*this, time, {.position = home_});
}

void Tool::rest() {
  release_focus();
  take_touches(true);
  end_use();
  if (table_.baby().eyes_target.is(*this)) table_.look_ahead();
}

void Tool::put_down() {
  rest();
  game().sounds.play_sound("all_on_shelf");
}

void Tool::end_use() {
  if (table_.active_tool == name_) table_.active_tool.reset();
}

void beckon(Node& food) {
  // Two swells of a tenth within 500 ms, then two seconds of rest.
  bounce(food, {{100ms, 100ms, 100ms, 100ms, 100ms, 2000ms}, {1, 1.1f, 1, 1.1f, 1, 1}},
         {.loop = true});
}

}  // namespace nidrello::feeding
