#pragma once

#include "engine/display/group.hpp"

namespace nidrello::playroom {

/// A row of wheels that turn together.
class Wheels : public Group {
 public:
  enum class Towards { left, right };

  Wheels(Engine& engine, const char* picture, float size, float at_y,
         const std::vector<float>& axles);

  void start(Towards direction = Towards::left);

  /// They stay at the angle they have reached.
  void stop() { cancel("spin"); }
};

}  // namespace nidrello::playroom
