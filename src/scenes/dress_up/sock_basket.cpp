/*
 * Tosses socks out of a basket and lets the child put them on the baby's feet or pull them off. A
 * thrown sock can be carried once it has landed; a worn one becomes a loose image again at a touch
 * on its foot. Both are then carried and dropped the same way, and already_on tells them apart,
 * since a sock from the basket is followed by another throw and one from a foot is not. The feet
 * take no touches while a sock is in the air.
 */
#include "scenes/dress_up/sock_basket.hpp"

#include <utility>

#include "scenes/dress_up/dress_up_game.hpp"

namespace nidrello::dress_up {
namespace {

// touch_area is the middle of the area that takes a sock off, worn_at is where the loose sock then
// appears, and drop_zone reaches 20 to each side of worn_at: for x 190 that is 170 to 210.
struct FootPlace {
  Foot foot;
  Vec2 touch_area;
  Vec2 worn_at;
  Rect drop_zone;
};

constexpr FootPlace feet[] = {
    {Foot::left, {191, 275}, {190, 272}, {170, 252, 210, 292}},
    {Foot::right, {288, 276}, {280, 269}, {260, 249, 300, 289}},
};
constexpr float between_the_feet = 240;
constexpr Vec2 basket_size{90, 65};

std::string picture(const std::string& name) {
  return "images/mg_dress_up/socks_basket/" + name + ".png";
}

Image& add_sock(Group& parent, int id, Vec2 position = {}) {
  return parent.add_image(picture("socks_" + std::to_string(id)), {40, 47}, position);
}

BabyCharacter::SkinName& worn_on(BabyCharacter& baby, Foot foot) {
  return foot == Foot::left ? baby.sock_l : baby.sock_r;
}

}  // namespace

SockBasket::SockBasket(DressUpGame& room, Vec2 position) : DisplayObject(room.game()), room_(room) {
  move_to(position);
  back_.add_image(picture("basket_bg"), basket_size);
  front_.add_image(picture("basket_fg"), basket_size);
}

void SockBasket::add_foot_areas() {
  for (const FootPlace& place : feet) {
    // place can be captured by reference because feet lives as long as the program.
    foot_areas_.emplace_back(room_.add_take_off_area(
        {40, 40}, place.touch_area,
        [this, &place](const Touch& touch) { take_off(place.foot, place.worn_at, touch); }));
  }
}

void SockBasket::set_feet_touchable(bool on) {
  for (const Handle<Node>& area : foot_areas_) area->take_touches(on);
}

void SockBasket::throw_sock() {
  set_feet_touchable(false);
  // A thrown sock that is still about goes before the next one comes.
  sock_.destroy();
  rock();

  Random& random = engine().random();
  const int id = random.between(1, sock_count);
  Image& sock = add_sock(middle_, id);
  sock_ = sock;
  sock.x_scale = random.coin() ? 1 : -1;
  const Vec2 landing{random.between(-50, 30), random.between(20, 35)};

  game().sounds.play_sound("all_whoosh_out");
  sock.tween(sock, 400ms, {.y = -90, .easing = Easing::out_cubic})
      .then([this, &sock] {
        game().sounds.play_sound("dress_socks_fall");
        // On its way up the sock was between the basket's back and front; it comes down before
        // both.
        front_.insert(sock);
      })
      .tween(sock, 150ms, {.position = landing, .easing = Easing::in_sine})
      .then([this, &sock, id] {
        let_carry(sock, id, false);
        set_feet_touchable(true);
      });
}

void SockBasket::rock() {
  cancel("bounce_front");
  Sequence steps = sequence("bounce_front");
  // Ten steps of 75 ms. The last one returns to 0, so the basket ends upright even if this rocking
  // began in the middle of another.
  for (const int angle : {4, -4, 4, -4, 4, -4, 4, -4, 4, 0})
    steps.tween(*this, 75ms, {.rotation = angle});
}

void SockBasket::take_off(Foot foot, Vec2 worn_at, const Touch& touch) {
  BabyCharacter& baby = room_.baby();
  // A bare foot has no value here, and the touch then does nothing.
  const auto skin = std::exchange(worn_on(baby, foot), std::nullopt);
  if (!skin) return;
  baby.remove_skin(*skin);
  baby.load();

  const int id = skin_number(*skin);
  Image& sock = add_sock(room_.middle(), id, worn_at);
  let_carry(sock, id, true);
  // The touch that took the sock off also starts its drag.
  sock.send_touch(touch);
}

void SockBasket::let_carry(Image& sock, int id, bool already_on) {
  // The toe points away from the baby.
  const auto turn = [&sock, on_right = true]() mutable {
    // Turns only on crossing x 240. Carried from 300 to 200, on_right becomes false and x_scale
    // goes to 1; further moves on the left leave that tween alone.
    if (on_right == (sock.x > between_the_feet)) return;
    on_right = !on_right;
    sock.cancel("turn");
    sock.sequence("turn").tween(sock, 100ms, {.x_scale = on_right ? -1 : 1});
  };
  room_.let_carry(
      sock, [this, &sock, id, already_on] { drop(sock, id, already_on); }, turn);
}

void SockBasket::drop(Image& sock, int id, bool already_on) {
  const auto replace = [this, already_on] {
    if (!already_on) throw_sock();
  };
  for (const FootPlace& place : feet) {
    if (!place.drop_zone.contains(sock.position())) continue;
    // The sock must not be used from here on; id is a copy and still names the skin.
    sock.destroy();
    replace();
    room_.put_on(worn_on(room_.baby(), place.foot), sock_skin(id, place.foot));
    return;
  }
  room_.let_fall(sock, replace);
}

}  // namespace nidrello::dress_up
