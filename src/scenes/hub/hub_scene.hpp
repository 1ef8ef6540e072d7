#pragma once

#include "characters/baby_character.hpp"
#include "scenes/hub/daily_bonus.hpp"
#include "scenes/hub/suggestions.hpp"

namespace nidrello {

/// The kindergarten: four babies, whose wishes lead to the activities. It is built anew, with other
/// babies and other wishes, for every visit.
class HubScene : public Scene {
 public:
  explicit HubScene(Game& game) : Scene(game.engine), game_(game) {}

  void on_create(const SceneParams& params) override;
  void on_show(ScenePhase phase, const SceneParams& params) override;
  void on_hide(ScenePhase phase) override;
  bool on_back_button_pressed() override;

  /// The slots count from 1.
  BabyCharacter& baby(int slot) const { return *babies_.at(static_cast<std::size_t>(slot - 1)); }

  /// Opens the calendar when a bonus is due. No build asks for it yet.
  void check_daily_bonus();

 private:
  void on_destroy() override { note("destroy " + name()); }
  void add_babies(Group& layer);
  void play_freely(BabyCharacter& baby);
  void put_on_random_playsuit(BabyCharacter& baby);
  void make_playsuits_unique();
  void dress(int slot, const OutfitRecord& outfit);
  void note(std::string_view message) const { game_.log("kindergarden", message); }

  Game& game_;
  DisplayObject& root_ = add<DisplayObject>(game_);
  std::array<Handle<BabyCharacter>, hub::slot_count> babies_;
  Handle<Group> ui_;
  Handle<HomeButton> home_;
  Handle<StarCounter> star_counter_;
  Handle<hub::BonusPopup> popup_;
};

}  // namespace nidrello
