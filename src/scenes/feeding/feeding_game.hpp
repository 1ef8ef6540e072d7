#pragma once

#include "scenes/feeding/recipe.hpp"
#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::feeding {

class Bowl;
class Glass;
class Sandwich;
class Teapot;

/// What has been done at least once in this visit.
struct Tasks {
  // The five steps of the bar
  bool tea_cured = false;
  bool spoon_cured = false;
  bool toast_cured = false;
  bool sandwich_cured = false;
  bool wipe_cured = false;

  // These only end a hint.
  bool cereal_cured = false;
  bool milk_cured = false;
  bool teapot_cured = false;
  bool toaster_cured = false;
  bool teapot_clicked = false;
};

/// Breakfast: tea, cereal with milk, a sandwich to make and to eat, and a mouth to wipe.
class FeedingGame : public ActivityGame {
 public:
  explicit FeedingGame(Game& game);

  void on_show(const SceneParams& result) override;
  void on_hide() override;
  void on_hint_time() override;

  // For the tools

  Tasks hint;
  bool window_over = false;  ///< The close-up covers the table, so the teapot must not whistle.

  Glass& glass() const { return *glass_; }
  Bowl& bowl() const { return *bowl_; }
  Sandwich* sandwich() const;  ///< None while the plate is empty.

  void let_baby_idle() const;

  /// Milk around the mouth, unless there is some already.
  void stain_mouth();

  /// One move of a handkerchief over the face.
  void wipe_mouth();

 private:
  void furnish();
  void lay_table();
  void hint_tool() override;
  void on_bar_full() override;
  void serve(Recipe recipe);
  void sandwich_eaten();
  void finish_wiping();
  void clean_mouth();

  Handle<Glass> glass_;
  Handle<Teapot> teapot_;
  Handle<Bowl> bowl_;
  Handle<Node> cereal_;
  Handle<Node> milk_;
  Handle<Node> handkerchiefs_box_;
  Handle<Node> toaster_;
  Handle<Sandwich> sandwich_;
  float stain_alpha_ = 1;
  bool bar_full_ = false;
};

}  // namespace nidrello::feeding
