#pragma once

#include "scenes/playroom/ball.hpp"
#include "scenes/playroom/rider.hpp"
#include "scenes/playroom/skate.hpp"
#include "scenes/playroom/train.hpp"

namespace nidrello::playroom {

/// A baby on a carpet and four things to play with: a train, a ball, a skateboard and origami.
class PlayroomGame : public ActivityGame {
 public:
  explicit PlayroomGame(Game& game);

  /// Which toys have earned their step.
  struct {
    bool train_cured = false;
    bool ball_cured = false;
    bool skate_cured = false;
    bool origami_cured = false;
  } hint;

  Group& very_near() const { return layer("very_near"); }
  Ball& ball() const { return *ball_; }
  Skate& skate() const { return *skate_; }

  void on_show(const SceneParams& result) override;
  void on_shown() override { fade_toy_sounds(1); }
  void on_hide() override { fade_toy_sounds(0); }
  void on_hint_time() override;

 private:
  void build_room();
  void add_toys();
  void watch_train();
  void fade_toy_sounds(float volume);

  void hint_tool() override;
  void on_bar_full() override { hint.ball_cured = true; }
  void on_win() override;

  Handle<Ball> ball_;
  Handle<Train> train_;
  Handle<Skate> skate_;
  std::vector<Handle<Image>> shelf_toys_;
  Handle<Node> origami_;
  std::optional<Rider> rider_;
};

}  // namespace nidrello::playroom
