#pragma once

#include "characters/baby_character.hpp"
#include "engine/widgets/push_button.hpp"

namespace nidrello {

class Crosspromo;
class PrivacyNotice;

/// The title screen. The play button, the baby and the logo all lead into the hub. It is built anew
/// for every visit.
class MenuScene : public Scene {
 public:
  MenuScene(Game& game, Crosspromo& crosspromo, PrivacyNotice& privacy_notice)
      : Scene(game.engine), game_(game), crosspromo_(crosspromo), privacy_notice_(privacy_notice) {}

  void on_create(const SceneParams& params) override;
  void on_show(ScenePhase phase, const SceneParams& params) override;
  void on_hide(ScenePhase phase) override;

 private:
  void on_destroy() override;
  void add_title(Group& layer);
  void add_corner_buttons(Group& privacy_layer, Group& music_layer);
  void add_version();
  void button_press();
  void button_game_bounce();

  Game& game_;
  Crosspromo& crosspromo_;
  PrivacyNotice& privacy_notice_;
  DisplayObject& root_ = add<DisplayObject>(game_);
  Handle<BabyCharacter> baby_;
  Handle<PushButton> button_start_;
  bool buttons_enabled_ = true;
};

}  // namespace nidrello
