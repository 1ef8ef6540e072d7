#pragma once

#include "core/display_object.hpp"

namespace nidrello::doctor {

class DoctorGame;

/// Never shown: each of its steps cools the baby's fever a little.
class Thermometer : public DisplayObject {
 public:
  Thermometer(DoctorGame& doctor, Vec2 position);

  /// One step of the column, and 0.2 less fever when it is there. Six steps fit.
  void add_points();

  /// The column sinks back, with a shake. Nothing asks for it.
  void add_points1();

 private:
  void shake_sink();

  DoctorGame& doctor_;
  Group& back_ = add_layer("back");
  Group& middle_ = add_layer("middle");
  Group& front_ = add_layer("front");
  Image& progress_;
  float column_y_ = 45;  ///< Where the column is going.
};

}  // namespace nidrello::doctor
