#pragma once

#include "scenes/minigame_frame/tissue.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// The box whose tissues wipe the syrup off the baby's mouth.
class Handkerchiefs : public DisplayObject {
 public:
  Handkerchiefs(DoctorGame& doctor, Vec2 position);

 private:
  Tissue& add_tissue();

  DoctorGame& doctor_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Tissue& tissue_ = add_tissue();
};

}  // namespace nidrello::doctor
