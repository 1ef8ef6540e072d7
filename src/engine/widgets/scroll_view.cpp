/*
 * Slides a clipped content group along one axis, by finger or by timed glide. A touch-down arms
 * the view, a move past the threshold takes the focus, later moves drag, and the end runs the
 * release callback or coasts. Each movement ends in set_offset, so offset_ and the content's place
 * agree. A glide and a takeover both begin with hold, which stops the glide under way.
 */
#include "engine/widgets/scroll_view.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/engine.hpp"

namespace nidrello {
namespace {

constexpr float drag_threshold = 10;
constexpr Duration coasting_time = 600ms;

}  // namespace

ScrollView::ScrollView(Engine& engine, const Options& options)
    : Group(engine), options_(options), content_(add_group()) {
  clip = Rect::around({}, options.size);
  add_touch_area(options.size).to_back();
  set_offset(0);
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void ScrollView::set_offset(float offset) {
  offset_ = offset;
  const Vec2 shift = options_.axis == Axis::horizontal ? Vec2{offset, 0} : Vec2{0, offset};
  // The view's own origin is its centre, so half the window is taken off: 200 wide and scrolled to
  // -50, the content stands at -150.
  content_.move_to(shift - options_.size / 2.0f);
}

float ScrollView::within_ends(float offset) const {
  const Rect held = content_.local_bounds();
  const float length =
      std::max(options_.scroll_length, along({held.right, held.bottom})) + options_.end_padding;
  // A window of 200 on a length of 500 allows -300 to 0. Content shorter than the window gives a
  // positive bound, which min turns into 0, so clamp gets its bounds in order.
  return std::clamp(offset, std::min(0.0f, along(options_.size) - length), 0.0f);
}

void ScrollView::hold() {
  cancel("glide");
  // Emptying arrived_ here keeps a callback from running twice.
  if (arrived_) after(0ms, std::exchange(arrived_, {}));
}

void ScrollView::scroll_to(float position, Duration time, Callback arrived) {
  hold();
  arrived_ = std::move(arrived);
  sequence("glide")
      .animate(
          time,
          [this, from = offset_, position](float t) {
            // The last step sets the target itself, since the sum may miss it by rounding.
            set_offset(t == 1 ? position : from + (position - from) * t);
          },
          Easing::out_quad)
      .then([this] {
        if (arrived_) std::exchange(arrived_, {})();
      });
}

void ScrollView::take_over(const Touch& touch) {
  hold();
  take_focus();
  touched_ = true;
  // Dragging is measured from here and not from the touch's start, so the content does not jump by
  // the threshold.
  finger_ = along(stage_to_local(touch.position));
  velocity_ = 0;
  last_move_ = engine().now();
}

void ScrollView::touch(const Touch& touch) {
  if (touch.began()) {
    touched_ = true;
    release_focus();
  } else if (touch.moved() && has_focus()) {
    drag_to(along(stage_to_local(touch.position)));
  } else if (touch.moved()) {
    if (touched_ && std::abs(along(touch.position - touch.start)) > drag_threshold)
      take_over(touch);
  } else if (std::exchange(touched_, false)) {
    // Read before the focus is released, or no drag would ever coast.
    const bool dragged = has_focus();
    release_focus();
    if (released_) return released_();
    if (dragged) coast();
  }
}

void ScrollView::drag_to(float finger) {
  if (locked) return;
  const float step = finger - std::exchange(finger_, finger);
  const Duration elapsed = engine().now() - std::exchange(last_move_, engine().now());
  // Averages the old and new speed: from rest, 12 in 0.05 s is 240 a second and gives 120. The
  // floor of one frame avoids dividing by zero when two moves share a time.
  velocity_ = (velocity_ + step / in_seconds(std::max(elapsed, frame_time))) / 2;
  const bool beyond = within_ends(offset_) != offset_;
  // Beyond an end the content follows at a third: 30 of finger moves it 10.
  const float offset = offset_ + (beyond ? step / 3 : step);
  set_offset(options_.bounces ? offset : within_ends(offset));
}

void ScrollView::coast() {
  // Only moves update velocity_, so after a pause it still holds the speed from before.
  const bool rested = engine().now() - last_move_ > 100ms;
  // Slowing evenly to a stop covers half of what the speed would.
  const float run = rested ? 0 : velocity_ * in_seconds(coasting_time) / 2;
  // A speed of 1000 runs on for 300. Clamping the target also brings content back from beyond an
  // end, even with no speed left.
  scroll_to(within_ends(offset_ + run), coasting_time);
}

}  // namespace nidrello
