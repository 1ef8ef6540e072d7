/*
 * Moves the baby between four states: at home, hanging from the finger, on the ball and on the
 * skateboard. Dragging runs through `grab`, `carry` and `release`; `carry` settles the seat while
 * the finger moves, and `release` only acts on it. A tap on a toy takes a short cut through
 * `sit_on`. The room's `active_tool` is set with the seat and cleared on leaving it, which keeps
 * taps from moving a baby that is already at play.
 */
#include "scenes/playroom/rider.hpp"

#include <cmath>
#include <utility>

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/motions.hpp"
#include "scenes/playroom/playroom_game.hpp"

namespace nidrello::playroom {
namespace {

constexpr Vec2 skate_seat{159, 207};
constexpr Vec2 ball_seat{386, 181};
constexpr float seated_scale = 0.85f;

bool on(Vec2 seat, Vec2 place) {
  return Rect::around(seat, {60, 60}).contains(place);
}

// A strip 60 wide that reaches 150 up from the seat. For the skateboard that is x 129 to 189 and y
// 57 to 207, as y grows downwards.
bool above(Vec2 seat, Vec2 place) {
  return Rect{seat.x - 30, seat.y - 150, seat.x + 30, seat.y}.contains(place);
}

}  // namespace

Rider::Rider(PlayroomGame& room, Node& shadow) : room_(room), baby_(room.baby()), shadow_(shadow) {
  loop("playroom_mg");
  make_draggable(baby_, room,
                 {.grabbed = [this] { grab(); },
                  .moved = [this] { carry(); },
                  .released = [this] { release(); }});
}

void Rider::loop(std::string_view group) {
  baby_.set_sequence(group, {.loop = true, .to_setup = true});
}

void Rider::play(std::string_view first, std::string_view then) {
  baby_.set_sequence(first, {.to_setup = true, .on_done = [this, then] { loop(then); }});
}

void Rider::grab() {
  shadow_.visible = false;
  held_on_ball_ = seat_ == Seat::ball;
  // A baby held on the ball stays in its layer and pose until it is pulled far enough, so a mere
  // tap on it leads to another jump.
  if (held_on_ball_) return;
  room_.very_near().insert(baby_);
  play("hanging_start", "hanging");
}

void Rider::carry() {
  const Vec2 place = baby_.position();
  // The drag ends any jump, so that letting go over the ball can start a new one.
  jump_active_ = false;
  // From the seat at y 181, the baby comes loose at 176 or 186; smaller moves up or down leave it
  // held there.
  if (held_on_ball_ && std::abs(place.y - ball_seat.y) >= 5) {
    get_off_ball();
    baby_.set_animation("hanging_wait_start");
  }
  pose_over_toys(place);

  if (on(ball_seat, place)) {
    sit_on(Seat::ball);
    room_.ball().settle();
    return;
  }
  // Pulled away sideways, it would otherwise take the ball along.
  if (!room_.ball().visible) loop("hanging");
  // Comes after the check above, which needs to know whether the ball was still hidden; this call
  // shows it again.
  get_off_ball();
  on(skate_seat, place) ? sit_on(Seat::skate) : leave_seat();
}

void Rider::pose_over_toys(Vec2 place) {
  const bool over = above(skate_seat, place) || above(ball_seat, place);
  // Acts only when the baby enters or leaves a strip. Otherwise each move of the finger would
  // start the pose over.
  if (std::exchange(over_toy_, over) == over) return;
  room_.ball().visible = true;
  over ? play("hanging_drop_start", "hanging_drop") : play("hanging_drop_end", "hanging");
}

void Rider::release() {
  // In the order of `Seat`, whose value is the index.
  constexpr const char* names[] = {"none", "sk8", "ball"};
  room_.note(std::string{"current position "} + names[static_cast<int>(seat_)]);
  switch (seat_) {
    case Seat::none: return glide_home();
    case Seat::skate: return ride();
    case Seat::ball: return jump();
  }
}

void Rider::hop_on_ball() {
  if (room_.active_tool) return;
  sit_on(Seat::ball);
  jump();
}

void Rider::hop_on_skate() {
  if (room_.active_tool) return;
  get_off_ball();
  sit_on(Seat::skate);
  ride();
}

// Can cut a glide home short. The glide has turned touches off and counts on `put_home` to turn
// them on again, which no longer comes once it is cancelled, so both are put right here.
void Rider::sit_on(Seat seat) {
  const bool on_ball = seat == Seat::ball;
  seat_ = seat;
  shadow_.visible = false;
  baby_.cancel("return_baby");
  baby_.take_touches(true);
  room_.middle().insert(baby_);
  baby_.move_to(on_ball ? ball_seat : skate_seat);
  baby_.set_scale(seated_scale);
  room_.active_tool = on_ball ? "ball" : "skate";
  on_ball ? room_.ball().stop_hint() : stop_bounce(room_.skate());
}

void Rider::leave_seat() {
  seat_ = Seat::none;
  baby_.set_scale(1);
  room_.very_near().insert(baby_);
  room_.active_tool.reset();
}

void Rider::get_off_ball() {
  held_on_ball_ = false;
  jump_active_ = false;
  room_.ball().visible = true;
}

// No touches during the glide, so the baby cannot be grabbed halfway; `put_home` allows them again
// at the end.
void Rider::glide_home() {
  baby_.take_touches(false);
  baby_.sequence("return_baby")
      .tween(baby_, 200ms, {.position = home, .scale = 1, .easing = Easing::in_sine})
      .then([this] { put_home(); });
  play("hanging_end", "playroom_mg");
}

void Rider::put_home() {
  baby_.cancel("return_baby");
  baby_.release_focus();
  get_off_ball();
  leave_seat();
  // `leave_seat` has just put the baby in the layer for carrying, so the move back to `middle`
  // must follow it. It also takes the baby off the skateboard, whose child it is during a ride.
  room_.middle().insert(baby_);
  baby_.move_to(home);
  baby_.take_touches(true);
  shadow_.visible = true;
}

void Rider::jump() {
  // One jump at a time: the flag drops when the animation is done, or when the baby is dragged or
  // taken off the ball.
  if (std::exchange(jump_active_, true)) return;
  room_.ball().visible = false;
  // Each jump adds a little until the bar is full, which sets the flag; after that, jumping is
  // just for fun.
  if (!room_.hint.ball_cured) room_.progress_bar().add_small_points(4);
  Random& random = baby_.engine().random();
  baby_.set_animation(random.coin() ? "ball_1" : "ball_2", false, [this, &random] {
    jump_active_ = false;
    baby_.set_animation(random.coin() ? "ball_idle_1" : "ball_idle_2", true);
  });
}

// The baby takes no touches until the board has parked and `put_home` runs.
void Rider::ride() {
  baby_.take_touches(false);
  loop("skateboard");
  room_.skate().move(baby_, [this] {
    put_home();
    loop("playroom_mg");
  });
  room_.cure(room_.hint.skate_cured);
}

}  // namespace nidrello::playroom
