#pragma once

#include <array>

#include "core/widgets/buttons.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// Six syrups in a row that slides sideways. A tap on one closes the chooser and gives the child a
/// spoonful of it; a sideways drag only scrolls.
class SyrupPopup : public DisplayObject {
 public:
  SyrupPopup(DoctorGame& doctor, Vec2 position);

  CloseButton& close_button() const { return *close_; }

 private:
  void add_syrup(int id);
  bool touch_syrup(Group& syrup, int id, const Touch& touch);
  void choose(Group& syrup, int id);
  void open();
  void close();
  void note(std::string_view message) const { game().log("popup_syrup:", message); }

  DoctorGame& doctor_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Rectangle& black_background_;
  ScrollView& syrup_menu_;
  std::array<Group*, 6> syrups_{};
  Handle<CloseButton> close_;
  bool closable_ = true;  ///< Until a syrup is chosen.
};

}  // namespace nidrello::doctor
