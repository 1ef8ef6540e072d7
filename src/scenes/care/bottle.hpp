#pragma once

#include "core/display_object.hpp"

namespace nidrello::care {

class CareGame;

/// The milk. Let go, it goes back to its place; drunk, it leaves a stain and is gone for the visit.
class Bottle : public DisplayObject {
 public:
  explicit Bottle(CareGame& care);

 private:
  void grab();
  void carry();
  void put_back();
  void drink();
  void stain_mouth();
  void finish_drink();
  void tilt(bool tilted);

  CareGame& care_;
  Image& shadow_;
  Image& upright_;
  std::array<Image*, 4> levels_{};  // On its side, from empty at the back to full in front.
};

}  // namespace nidrello::care
