#pragma once

#include "characters/baby_character.hpp"
#include "core/widgets/progress_bar.hpp"
#include "scenes/minigame_frame/minigame.hpp"
#include "scenes/minigame_frame/star_counter.hpp"

namespace nidrello {

/// One of the five activities: a baby, tools, a bar that their tasks fill, the tick and the win.
class ActivityGame : public Minigame {
 public:
  BabyCharacter& baby() const { return *baby_; }
  ProgressBar& progress_bar() const { return *progress_bar_; }

  /// The name of the tool that is held or at work; there are no hints meanwhile.
  std::optional<std::string_view> active_tool;

  /// Counts a task's step the first time: sets `cured` and fills one step of the bar.
  void cure(bool& cured);

  /// Has the baby's eyes follow a node; `look_ahead` ends that.
  void look_at(Node& node) const;
  void look_ahead() const { baby().set_follow_eyes(false); }

  /// The activity stays alive beneath it. None opens once the win has begun.
  void open_close_up(std::string_view scene, Duration cross_fade) {
    if (!won_) change_scene(scene, cross_fade);
  }

  void on_hint_time() override;

  /// Runs once, however often it is called.
  void win_screen();
  bool won() const { return won_; }

 protected:
  /// With the close button, which leads to the hub in `close_fade`, and the star counter.
  ActivityGame(Game& game, const char* title, Duration close_fade,
               Layers layers = {"back", "middle", "front", "ui"});

  /// With the look of the baby chosen in the hub, or a random one.
  BabyCharacter& add_baby(Group& parent, Vec2 position, float scale = 1);

  /// When it is full: `on_bar_full`, and the tick; once.
  void add_progress_bar(int steps, std::function<void(int slot)> callback_distance = {},
                        Callback callback_small = {});

  /// A winning animation, and then happy idling.
  void cheer(bool to_setup = false) const;

  /// Bounces the tool of a task that is still to be done.
  virtual void hint_tool() {}
  virtual void on_bar_full() {}

  /// Just after the win has begun.
  virtual void on_win() {}

  /// What the hub gets after the win.
  virtual SceneParams win_result() const { return {}; }

 private:
  void leave(Duration cross_fade, SceneParams params = {});
  void bring_tick();

  Handle<BabyCharacter> baby_;
  Handle<ProgressBar> progress_bar_;
  Handle<StarCounter> star_counter_;
  Handle<TickButton> tick_;
  bool won_ = false;
};

}  // namespace nidrello
