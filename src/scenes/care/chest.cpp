/*
 * Works the two drawers and the toys that rise from them. A tap closes what is in the way and
 * passes the opening on as a callback. Opening makes a new toy, unless the baby holds it, and
 * `raise` lifts it; closing shrinks the toy, destroys it and then hides the drawer. While a toy
 * rises or shrinks, both drawers ignore touches, so that two moves cannot overlap.
 */
#include "scenes/care/chest.hpp"

#include "scenes/care/care_game.hpp"
#include "scenes/care/room.hpp"

namespace nidrello::care {

Chest::Chest(CareGame& care)
    : care_(care),
      lower_(make_drawer("drawer_front1.png", {82, 264}, care.front(), {92, 258})),
      upper_(make_drawer("drawer_front2.png", {81, 236}, care.middle(), {92, 231})) {
  // `set_open` hides the two pictures but not `rect`, so a closed drawer can still be tapped.
  lower_.rect.on_tap([this] { touch_lower(); });
  lower_.front.on_tap([this] { touch_lower(); });
  upper_.rect.on_tap([this] { touch_upper(); });
  upper_.front.on_tap([this] { touch_upper(); });
  upper_.set_open(false);
  teddybear_in_drawer(false);
}

Chest::Drawer Chest::make_drawer(const char* front_file, Vec2 position, Group& rect_layer,
                                 Vec2 rect_position) {
  constexpr Vec2 size{78, 40};
  return {add_picture(care_.back(), "drawer_back.png", size, position + Vec2{1, 1}),
          rect_layer.add_touch_area({60, 25}, rect_position),
          add_picture(care_.front(), front_file, size, position)};
}

// Closes the lower drawer when it is open, whichever toy went. With an empty lower drawer and the
// upper both open, taking the cube closes the lower one and leaves the upper.
void Chest::give_up(ToyKind kind) {
  (kind == ToyKind::bear ? lower_ : upper_).toy.reset();
  (lower_.is_open() ? lower_ : upper_).set_open(false);
}

void Chest::touch_lower() {
  if (lower_.is_open()) return close(lower_);
  if (upper_.is_open()) return close(upper_, [this] { open(lower_); });
  open(lower_);
}

void Chest::touch_upper() {
  if (upper_.is_open()) return close(upper_);
  // An empty lower drawer is not in the way.
  if (lower_.toy) return close(lower_, [this] { open(upper_); });
  open(upper_);
}

void Chest::open(Drawer& drawer) {
  drawer.set_open(true);
  care_.game().sounds.play_sound("care_drawer_open");
  if (&drawer == &lower_) {
    if (care_.toy_in_use != ToyKind::bear) teddybear_in_drawer(true);
  } else if (care_.toy_in_use != ToyKind::cube) {
    toy_in_drawer();
  }
}

void Chest::close(Drawer& drawer, Callback then) {
  // With a toy inside, this shrinks and destroys it and then calls `close` again. The handle is
  // empty by then, so the second pass goes on to hide the drawer.
  if (drawer.toy) return small_drawer(*drawer.toy, [this, &drawer, then] { close(drawer, then); });
  drawer.set_open(false);
  care_.game().sounds.play_sound("care_draver_close");
  if (then) then();
}

void Chest::small_drawer(Toy& toy, Callback then) {
  toy.take_touches(false);
  take_touches(false);
  // The sequence belongs to the care game, since the toy is destroyed in the middle of it.
  care_.sequence("shrink")
      .tween(toy, 80ms, {.y = toy.y + 10, .scale = 0.01f, .easing = Easing::out_sine})
      .then([this, &toy, then = std::move(then)] {
        // Before `then`, which may open the other drawer: its `raise` switches touches off again,
        // and the reverse order would undo that.
        take_touches(true);
        toy.destroy();
        then();
      });
}

void Chest::teddybear_in_drawer(bool with_sound) {
  auto& teddy = care_.middle().add<TeddyBear>(care_);
  lower_.toy = teddy;
  raise(teddy, 234, 300ms).then([&teddy, with_sound] {
    if (with_sound) teddy.game().sounds.play_sound("care_drawer_toy_01");
    teddy.wave(TeddyBear::Arm::right);
  });
}

void Chest::toy_in_drawer() {
  auto& cube = care_.middle().add<Toy>(care_, ToyKind::cube);
  upper_.toy = cube;
  raise(cube, 207, 100ms).then([&cube] { cube.game().sounds.play_sound("care_drawer_toy_02"); });
}

Sequence Chest::raise(Toy& toy, float to_y, Duration time) {
  take_touches(false);
  return toy.sequence("toy_up").tween(toy, time, {.y = to_y}).then([this, &toy] {
    take_touches(true);
    toy.take_touches(true);
  });
}

void Chest::take_touches(bool on) {
  for (const Drawer* drawer : {&lower_, &upper_}) {
    drawer->rect.take_touches(on);
    drawer->front.take_touches(on);
  }
}

}  // namespace nidrello::care
