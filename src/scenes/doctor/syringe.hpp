#pragma once

#include "core/display_object.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// Hidden, and counted as given from the start: it takes no part. Were it shown and still to be
/// given, it could be carried to the baby's arm, left there, and pressed in by a touch.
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
  bool on_arm_ = false;         ///< Snapped to the arm, and not yet pressed in.
};

}  // namespace nidrello::doctor
