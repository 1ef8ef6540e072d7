/*
 * Spins a row of wheels as one, each in its own place on a shared height.
 */
#include "scenes/playroom/wheels.hpp"

#include "scenes/playroom/pictures.hpp"

namespace nidrello::playroom {

Wheels::Wheels(Engine& engine, const char* picture, float size, float at_y,
               const std::vector<float>& axles)
    : Group(engine) {
  for (const float axle : axles) add_picture(*this, picture, Vec2{size}, {axle, at_y});
}

void Wheels::start(Towards direction) {
  stop();
  // Counts down to 0 in a second, about one full turn: a quarter of the way, 361 has become
  // 270.75.
  const auto turn = [this, from = direction == Towards::left ? 361.0f : -361.0f](float progress) {
    for (const auto& wheel : children()) wheel->rotation = from * (1 - progress);
  };
  sequence("spin").animate(1000ms, turn).repeat();
}

}  // namespace nidrello::playroom
