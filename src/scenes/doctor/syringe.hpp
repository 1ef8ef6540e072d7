#pragma once

#include "core/display_object.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// Hidden, and counted as given from the start: it takes no part. Were it shown, it could be
/// carried to the baby's arm and pressed in there.
class Syringe : public DisplayObject {
 public:
  Syringe(DoctorGame& doctor, Vec2 home);

  /// Empties it, frame by frame.
  void squeeze(Callback done);

 private:
  void carried();
  void released();
  void fly_home();
  void inject();

  DoctorGame& doctor_;
  const Vec2 home_;
  Image& shadow_;
  std::vector<Image*> frames_;  ///< Full first.
  bool on_arm_ = false;
};

}  // namespace nidrello::doctor
