/*
 * Carries a rider out to the left and back in from the right, while the wheels turn to match. Both
 * the ride and the changes of direction run under the name "go", so `halt` can end them together.
 */
#include "scenes/playroom/skate.hpp"

#include "scenes/playroom/pictures.hpp"
#include "scenes/playroom/toy_tap.hpp"

namespace nidrello::playroom {
namespace {

// When the wheels change direction, counted from the start. The elastic easing swings the board to
// and fro before it shoots off, and the wheels follow those swings.
constexpr std::pair<Duration, Wheels::Towards> wobbles[] = {{50ms, Wheels::Towards::right},
                                                            {500ms, Wheels::Towards::left},
                                                            {1000ms, Wheels::Towards::right},
                                                            {1400ms, Wheels::Towards::left}};

}  // namespace

Skate::Skate(Game& game, Vec2 parking, Callback tapped) : DisplayObject(game), parking_(parking) {
  move_to(parking);
  add_shading(*this, "skate_shadow", {75, 20}, {0, 21});
  wheels_ = add<Wheels>(engine(), "skate_wheel", 15.0f, 13.0f, std::vector<float>{21, -21});
  add_picture(*this, "skate", {100, 30});
  on_toy_tap(*this, {.released = std::move(tapped)});
}

void Skate::move(Node& rider, Callback parked) {
  sound.play("playroom_skate");
  // As a child of the board, at its origin, the rider moves along without a tween of its own.
  insert(rider);
  rider.move_to({});
  take_touches(false);

  wheels_->start();
  for (const auto& [time, direction] : wobbles)
    after("go", time, [this, towards = direction] { wheels_->start(towards); });
  sequence("go")
      .tween(*this, 3000ms, {.x = -50, .easing = Easing::in_elastic})
      .then([this] { x = game().screen.right + 100; })
      .tween(*this, 4000ms, {.x = parking_.x, .easing = Easing::in_sine})
      .then([this] {
        // The board is ready for taps again before `parked` runs, so that callback has the last
        // word.
        wheels_->stop();
        take_touches(true);
      })
      .then(std::move(parked));
}

void Skate::halt() {
  sound.stop();
  wheels_->stop();
  cancel("go");
}

}  // namespace nidrello::playroom
