/*
 * Gives activities and close-ups their named layers and close button, and close-ups their way
 * back. A close-up hides the banners and mutes the event channel while it is open, and undoes both
 * as it goes. Its result is kept as a function from `finish` until the return.
 */
#include "scenes/minigame_frame/minigame.hpp"

#include "scenes/minigame_frame/win.hpp"

namespace nidrello {

Minigame::Minigame(Game& game, std::string_view title, Layers layers)
    : DisplayObject(game), title_(title) {
  for (const char* name : layers) add_layer(name);
}

Group& Minigame::layer(const char* name) const {
  Group* found = find_layer(name);
  // A misspelt name, or a shortcut such as `front` on content made without that layer, ends here.
  if (!found) throw std::logic_error(std::string{"there is no layer "} + name);
  return *found;
}

void Minigame::add_close_button(float at_y, Callback pressed) {
  close_ = ui().add<CloseButton>(game(), Vec2{game().screen.left + 30, at_y}, std::move(pressed));
}

void Minigame::on_back_button_pressed() {
  note("onBackButtonPressed " + std::string{title_});
  press_close_button();
}

void Minigame::press_close_button() {
  if (close_ && close_->visible && close_->clickable) close_->press();
}

CloseUp::CloseUp(Game& game, const char* title, std::string_view parent_scene, Layers layers)
    : Minigame(game, title, layers),
      parent_scene_(parent_scene),
      prev_banners_(!game.settings.banners_disabled) {
  // A close-up is built afresh at each opening.
  leave_for_good = true;
  if (prev_banners_) game.ads->hide_banner();
  add_close_button(game.screen.top + 20, [this] { go_back(); });
}

void CloseUp::release_resources() {
  DisplayObject::release_resources();
  // Shows the banner again only if the constructor hid it.
  if (prev_banners_) game().ads->show_banner(true, false);
}

void CloseUp::on_show(const SceneParams& /*result*/) {
  engine().mixer().set_volume(Sounds::event_channel, 0);
}

void CloseUp::on_hide() {
  engine().mixer().set_volume(Sounds::event_channel, 1);
}

void CloseUp::finish(std::function<SceneParams()> result, bool chime_first) {
  // A stored `result_` is the sign of being finished, so `result` must not be empty.
  if (finished()) return;
  result_ = std::move(result);
  slide_in_tick(
      game(), ui(), [this] { go_back(); }, chime_first);
}

void CloseUp::go_back() {
  // Closing before `finish` takes back empty params.
  change_scene(parent_scene_, 200ms, result_ ? result_() : SceneParams{});
}

}  // namespace nidrello
