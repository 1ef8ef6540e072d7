#pragma once

#include <map>

#include "scenes/care/chest.hpp"
#include "scenes/minigame_frame/activity_game.hpp"

namespace nidrello::care {

/// The baby wants a pacifier, a toy, its milk, a clean mouth and a fresh diaper, in any order.
class CareGame : public ActivityGame {
 public:
  struct Tasks {
    bool pacifier_cured = false;
    bool toy_cured = false;
    bool diaper_cured = false;
    bool drink_cured = false;
    bool wipe_cured = false;
  };

  explicit CareGame(Game& game);

  void on_show(const SceneParams& result) override;

  // For the tools

  Tasks hint;
  std::optional<ToyKind> toy_in_use;  ///< What the baby holds.

  /// The tool comes before all else, and the baby watches it.
  void pick_up(Node& tool, std::string_view id);
  void put_down();

  /// Back to its usual fretting.
  void rest_baby() const;
  void take_out_pacifier() const;

  void spawn_pacifier();

  /// A fresh one grows at its home. The chest's toys come back only when their drawer opens.
  void spawn_toy(ToyKind kind);
  void take_from_home(ToyKind kind);

  /// Takes away what the baby holds, if anything, and puts it back.
  void give_back_toy();

 private:
  struct ToyHome {
    Handle<Toy> toy;
    Handle<Node> shadow;
  };

  void add_toys();
  Toy& place_toy(ToyKind kind, Group& layer);
  void add_handkerchief();
  void add_diaper_spot();
  void change_diaper();
  void wipe_mouth();
  void finish_wipe();
  Node* tool_to_hint();
  void hint_tool() override;
  void on_win() override;
  void on_destroy() override;

  std::map<ToyKind, ToyHome> homes_;
  std::optional<Chest> chest_;
  Handle<Node> pacifier_, handkerchief_, milk_, diaper_;
  float milk_stain_alpha_ = 1;
};

}  // namespace nidrello::care
