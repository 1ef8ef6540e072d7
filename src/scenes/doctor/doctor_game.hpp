#pragma once

#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::doctor {

class Lotion;
class Stethoscope;
class SyrupPopup;
class Thermometer;
class Spoon;

/// A sick baby in bed with a fever and a rash: a spoonful of syrup, a wipe of the mouth, the
/// stethoscope on the chest and lotion on the rash, in any order.
class DoctorGame : public ActivityGame {
 public:
  explicit DoctorGame(Game& game);

  /// Which treatments have been given. The syringe takes no part, so it counts as given.
  struct {
    bool syrup_cured = false;
    bool wipe_cured = false;
    bool stethoscope_cured = false;
    bool lotion_cured = false;
    bool syringe_cured = true;
  } hint;

  float mouth_stain_alpha = 1;
  float fever_sum = 1;
  bool patient_cured = false;
  bool syringe_in_place = false;

  void on_back_button_pressed() override;

  // For the tools

  Thermometer& thermometer() const { return *thermometer_; }
  Group& syrup_layer() const { return ui(); }

  /// The fretting that every treatment returns to.
  void rest_baby() const;

  /// One fever step, asked for by the stethoscope and the lotion.
  void cool_down();

  /// The chooser has been given a syrup: a spoon of it comes into the child's hand.
  void feed_spoon(int id);

  /// The spoonful is in the mouth: its stain in place of any other.
  void stain_mouth(int id);

  /// One move of a tissue over the mouth.
  void wipe_mouth();

  void popup_closed();

 private:
  void on_destroy() override;
  void furnish();
  void add_posters();
  void add_shelf();
  void open_chooser();
  void add_tools();
  void finish_lotion();
  void finish_wipe();
  void clean_mouth();
  void on_hint_time() override;
  void hint_tool() override;
  void on_bar_full() override;
  void on_win() override;

  std::vector<Handle<Node>> bottles_;
  Handle<Node> injection_, handkerchiefs_box_, stethoscope_;
  Handle<Lotion> lotion_;
  Handle<Thermometer> thermometer_;
  Handle<SyrupPopup> popup_;
  Handle<Spoon> spoon_;
};

}  // namespace nidrello::doctor
