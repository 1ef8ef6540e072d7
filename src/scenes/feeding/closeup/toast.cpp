/*
 * Lets the child rub a dollop of spread until it has become a layer on the toast. The finger's
 * moves add to a sum that fades one picture into the other, and past a limit the owner is told. A
 * moving hand shows what to do; it goes at touch-down and returns if the finger is lifted too
 * early.
 */
#include "scenes/feeding/closeup/toast.hpp"

#include <algorithm>

namespace nidrello::feeding {
namespace {

constexpr float rubbed_in = 100;
constexpr float hand_reach = 35;

}  // namespace

Toast::Toast(Game& game, std::function<void(Spread)> on_spread)
    : DisplayObject(game), on_spread_(std::move(on_spread)) {
  move_to(toast_place);
  front_.add_image(closeup_picture("toast"), toast_size);
  stop_hint();
}

void Toast::add_spread(const SpreadKind& spread) {
  layer_.destroy();
  dollop_.destroy();
  distance_sum_ = 0;
  spread_id_ = spread.id;

  const std::string name = "toast_" + std::string{name_of(spread.id)};
  layer_ = front_.add_image(closeup_picture(name + "_2"), spread.layer_size);
  layer_->alpha = 0;
  dollop_ = front_.add_image(closeup_picture(name + "_1"), spread.dollop_size);
  // Set once both pictures exist, so rub can rely on layer_ and dollop_.
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void Toast::hint() {
  stop_hint();
  hand_.visible = true;
  sequence("hint")
      .tween(hand_, 500ms, {.y = hand_reach, .easing = Easing::in_sine})
      .tween(hand_, 500ms, {.y = -hand_reach, .easing = Easing::in_sine})
      .repeat();
}

void Toast::stop_hint() {
  cancel("hint");
  hand_.visible = false;
  hand_.y = -hand_reach;
}

void Toast::touch(const Touch& touch) {
  if (touch.began()) {
    take_focus();
    stop_hint();
  } else if (has_focus() && touch.moved()) {
    rub(distance(touch.start, touch.position));
  } else if (has_focus()) {
    release_focus();
    rubbing_sound_.stop();
    if (distance_sum_ <= rubbed_in && !spreading_done_) hint();
  }
}

// What counts is how far the finger is from where it went down, not how far it has travelled.
void Toast::rub(float reach) {
  rubbing_sound_.keep_playing("feeding_spread_spread");
  // Tested before adding, so the layer is fully visible before on_spread_ is called. Further moves
  // call it again.
  if (distance_sum_ > rubbed_in) {
    spreading_done_ = true;
    on_spread_(spread_id_);
    return;
  }
  // A move that is 50 from the start adds 0.5, so 100 such moves give a sum of 50 and show both
  // pictures at half strength.
  distance_sum_ += reach / 100;
  layer_->alpha = std::min(distance_sum_ / rubbed_in, 1.0f);
  dollop_->alpha = 1 - layer_->alpha;
}

}  // namespace nidrello::feeding
