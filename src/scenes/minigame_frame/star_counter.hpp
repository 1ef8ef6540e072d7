#pragma once

#include "core/display_object.hpp"

namespace nidrello {

/// The stars that the player has earned: one balance, which every counter shares and reads from
/// the file again when it is made. Every change is saved at once.
class Coins {
 public:
  static constexpr int starting_coins = 300;
  static constexpr int max_coins = 999999;

  explicit Coins(Game& game) : game_(game) {}

  /// Takes the stored balance, or gives a device without one its first stars.
  int load();

  int get_coins() const;
  int give_coins(int count = 1);
  int take_coins(int count = 1);
  int set_coins(int count = 0);

 private:
  int save(int count);

  Game& game_;
};

struct FlyInOptions {
  Vec2 from{240, 224};  ///< In `group`.
  Handle<Group> group;  ///< By default the counter itself.
  bool gift = false;    ///< A small star, whose trail starts late.
  Duration collect_time = 500ms;
  Callback callback;  ///< When it has arrived.
};

/// Shows the balance, and receives the stars that fly into it.
class StarCounter : public DisplayObject {
 public:
  /// It places itself at the right edge, at the height `at_y`.
  StarCounter(Game& game, float at_y);

  /// Adds them at once, and flies one star in. Gives the time until shortly after its arrival.
  Duration add_coins(int count = 1, const FlyInOptions& options = {});
  void take_coins(int count = 1);
  const Coins& coins() const { return coins_; }

  void update();
  void update_effect();
  void show(bool shown = true);

 private:
  void on_destroy() override;
  void fly(const FlyInOptions& options);

  Coins coins_{game()};
  Image& left_;
  Image& middle_;
  Image& right_;
  Text& text_;
  Handle<Image> star_;
  std::optional<float> start_x_;
  bool is_hidden_ = false;
};

/// A counter in `layer` when the build has coins; otherwise none.
Handle<StarCounter> add_star_counter(Game& game, Group& layer, float y);

}  // namespace nidrello
