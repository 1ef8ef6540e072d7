/*
 * Two tapes are closed in either order, and then a box of powder slides in to be rubbed on.
 * Touches on an open tape go through touch_tape to close_tape, which swaps in the closed picture
 * and either moves the hint to the tape still open or calls bring_powder. Once Powder reports
 * enough rubbing, the close-up finishes and the game's full_diaper flag is cleared.
 */
#include "scenes/care/diaper_close_up.hpp"

#include "core/ui_effects.hpp"
#include "scenes/care/powder.hpp"
#include "scenes/care/room.hpp"

namespace nidrello::care {
namespace {

constexpr Vec2 tape_size{155, 90};

/// Over the left tape the arrow is mirrored, and so narrows as it grows taller.
BounceCurve arrow_pulse(float x_scale) {
  BounceCurve curve{{200ms, 120ms, 120ms, 200ms, 200ms, 600ms}};
  // One swell for each of the six durations above. With x_scale -1 the first step is 0.8 wide,
  // still mirrored, and 1.2 tall; the last zero is a pause of 600 ms.
  for (const float swell : {0.2f, -0.1f, 0.1f, -0.05f, 0.0f, 0.0f}) {
    curve.scales.push_back(x_scale + swell);
    curve.scales_y.push_back(1 + swell);
  }
  return curve;
}

}  // namespace

DiaperCloseUp::DiaperCloseUp(Game& game)
    : CloseUp(game, "Minigame diaper closeup", scene_names::care,
              {"back", "middle", "baby_layer", "front", "ui"}),
      baby_layer_(layer("baby_layer")) {
  add_picture(back(), "diaper_change/bg.png", {704, game.screen.height()}, game.screen.centre());
  add_baby();
  for (const Tape& tape : tapes_) {
    tape.closed->visible = false;
    tape.open->on_touch([this, &tape](const Touch& touch) {
      touch_tape(tape, touch);
      return true;
    });
  }
  hint_at(tapes_[1]);
  drift(1);
}

void DiaperCloseUp::on_destroy() {
  engine().particles().clean_up();
}

void DiaperCloseUp::add_baby() {
  auto& [left, right] = tapes_;
  left.open = &add_picture(baby_layer_, "diaper_change/open.png", tape_size, {67, 152});
  right.open = &add_picture(baby_layer_, "diaper_change/open.png", tape_size, {420, 160});
  add_picture(baby_layer_, "diaper_change/baby.png", {704, 370}, game().screen.centre());
  left.closed = &add_picture(baby_layer_, "diaper_change/closed.png", tape_size, {196, 151});
  right.closed = &add_picture(baby_layer_, "diaper_change/closed.png", tape_size, {296, 156});
  right.open->x_scale = right.closed->x_scale = -1;
  arrow_ = &add_picture(baby_layer_, "diaper_change/arrow.png", {50, 65});
  arrow_->visible = false;
}

// The baby never lies quite still.
void DiaperCloseUp::drift(int direction) {
  Random& random = engine().random();
  // Both offsets share the sign of direction, which flips with each leg: draws of 2 and 1 mean (2,
  // 1) for direction 1 and (-2, -1) for -1.
  const Vec2 to{direction * random.between(0, 2), direction * random.between(0, 2)};
  sequence("drift")
      .tween(baby_layer_, Duration{random.between(500, 1000)}, {.position = to})
      .then([this, direction] { drift(-direction); });
}

void DiaperCloseUp::touch_tape(const Tape& tape, const Touch& touch) {
  if (touch.began()) {
    tape.open->take_focus();
    cancel("hint_timer");
  } else if (touch.lifted() && tape.open->has_focus()) {
    tape.open->release_focus();
    close_tape(tape);
  }
}

void DiaperCloseUp::close_tape(const Tape& tape) {
  tape.open->visible = false;
  tape.closed->visible = true;
  stop_bounce(*arrow_);
  arrow_->visible = false;
  game().sounds.play_sound("care_diaper_tape");

  for (const Tape& other : tapes_) {
    if (other.open->visible) return hint_at(other);
  }
  bring_powder();
}

void DiaperCloseUp::hint_at(const Tape& tape) {
  arrow_->move_to(tape.open->position() - Vec2{0, 10});
  after("hint_timer", Duration{engine().random().between(4000, 6000)}, [this, &tape] {
    // Opposite to the tape, so -1 for the left one and 1 for the mirrored right one; arrow_pulse
    // swells about that value and keeps the mirroring.
    arrow_->x_scale = -tape.open->x_scale;
    bounce(*arrow_, arrow_pulse(arrow_->x_scale), {.loop = true});
  });
}

void DiaperCloseUp::bring_powder() {
  auto& powder = front().add<Powder>(game(), [this] {
    finish([] { return DiaperResult{}; }, true);
    game().full_diaper = false;
  });
  powder.move_to({game().screen.left - 100, 120});
  // The sponge refuses touches until move_top has played its wobble, so rubbing can't begin during
  // the slide.
  sequence("powder_in").tween(powder, 800ms, {.x = 50, .easing = Easing::in_sine}).then([&powder] {
    powder.move_top();
  });
}

}  // namespace nidrello::care
