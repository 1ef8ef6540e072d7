/*
 * Shows a thing beside the toast that flies in and out, beckons and nods. Flights move the whole
 * group, while bounces move the picture alone, so the shadow keeps still.
 */
#include "scenes/feeding/closeup/choice.hpp"

#include "core/ui_effects.hpp"

namespace nidrello::feeding {
namespace {

const BounceCurve beckoning{{100ms, 50ms, 100ms, 50ms, 100ms}, {0.95f, 0.9f, 1, 0.9f, 1}};
const BounceCurve nodding{{100ms, 100ms, 100ms, 100ms, 100ms}, {0.95f, 0.9f, 1, 0.9f, 1}};

}  // namespace

Choice::Choice(Engine& engine, const Setting& setting)
    : Group(engine),
      place_(setting.place),
      picture_(add_image(closeup_picture(setting.picture), setting.size)) {
  const std::string shadow = closeup_picture(std::string{setting.picture} + "_shadow");
  add_image(shadow, setting.size, {0, setting.shadow_drop}).to_back();
}

// Pushes both axes away from the toast: with a distance of (150, 100), the place (424, 212) gives
// (574, 312) and (372, 50) gives (522, -50).
Vec2 Choice::further_out(Vec2 distance) const {
  const Vec2 side{place_.x > toast_place.x ? 1 : -1, place_.y > toast_place.y ? 1 : -1};
  return place_ + side * distance;
}

void Choice::fly_in(Vec2 distance) {
  move_to(further_out(distance));
  tween(*this, flight_time, {.position = place_, .easing = Easing::in_sine});
}

void Choice::fly_out(Vec2 distance) {
  tween(*this, flight_time, {.position = further_out(distance), .easing = Easing::in_sine})
      .then([this] { visible = false; });
}

void Choice::beckon() {
  bounce(picture_, beckoning);
}

void Choice::nod(Callback done) {
  stop_bounce(picture_);
  bounce(picture_, nodding, {.callback = std::move(done)});
}

}  // namespace nidrello::feeding
