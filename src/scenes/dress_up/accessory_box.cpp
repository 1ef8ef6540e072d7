/*
 * Hands out hats one after another and lets a worn one be taken off again. Both sources,
 * spawn_accessory() and take_off(), meet in let_carry(), whose callback runs drop(): over the head
 * the hat picture gives way to a skin on the baby, elsewhere it falls. The baby's accessory
 * records what is worn and has to change together with the skin.
 */
#include "scenes/dress_up/accessory_box.hpp"

#include <utility>

#include "scenes/dress_up/dress_up_game.hpp"

namespace nidrello::dress_up {
namespace {

constexpr Vec2 hat_sizes[hat_count] = {
    {80, 75}, {80, 125}, {95, 75},   {80, 75},   {138, 108}, {153, 103}, {68, 35},
    {65, 35}, {50, 135}, {120, 105}, {136, 130}, {106, 91},  {130, 85},
};
constexpr Rect head_zone{178, 57, 298, 177};
constexpr Vec2 box_size{130, 80};

std::string picture(const std::string& name) {
  return "images/mg_dress_up/acessories_box/" + name + ".png";
}

Image& add_hat(Group& parent, int id, Vec2 position = {}) {
  return parent.add_image(picture("acessories_" + std::to_string(id)), hat_sizes[id - 1], position);
}

}  // namespace

AccessoryBox::AccessoryBox(DressUpGame& room, Vec2 position)
    : DisplayObject(room.game()), room_(room) {
  move_to(position);
  back_.add_image(picture("box_bg"), box_size);
  front_.add_image(picture("box_fg"), box_size);
  spawn_accessory();
}

void AccessoryBox::add_head_area() {
  room_.add_take_off_area({150, 170}, {237, 105}, [this](const Touch& touch) { take_off(touch); });
}

void AccessoryBox::spawn_accessory() {
  // Takes the present id and moves on to the next. At hat_count the remainder is 0, so the turn
  // starts again at 1.
  const int id = std::exchange(current_accessory_, current_accessory_ % hat_count + 1);
  Image& hat = add_hat(middle_, id);
  hat.set_scale(0.01f);
  // The hat can be carried once it has finished growing, so the drag does not compete with this
  // tween.
  hat.tween(hat, 200ms, {.y = -30, .scale = 0.7f, .easing = Easing::in_elastic})
      .then([this, &hat, id] { let_carry(hat, id, false); });
}

void AccessoryBox::take_off(const Touch& touch) {
  const auto skin = std::exchange(room_.baby().accessory, std::nullopt);
  if (!skin) return;
  room_.baby().remove_skin(*skin);

  const int id = skin_number(*skin);
  // This is the middle of head_zone, so a hat let go near here goes straight back on.
  Image& hat = add_hat(room_.middle(), id, {238, 117});
  let_carry(hat, id, true);
  // Passes on the touch that took the hat off, so that the same finger carries it. let_carry() has
  // to come first, to make the hat ready for it.
  hat.send_touch(touch);
}

void AccessoryBox::let_carry(Image& hat, int id, bool already_hat) {
  room_.let_carry(hat, [this, &hat, id, already_hat] {
    drop(hat, id);
    if (!already_hat) spawn_accessory();
  });
}

void AccessoryBox::drop(Image& hat, int id) {
  if (!head_zone.contains(hat.position())) return room_.let_fall(hat);
  BabyCharacter& baby = room_.baby();
  // A hat that is already worn loses its skin first, so that two are not worn at once.
  if (baby.accessory) baby.remove_skin(*baby.accessory);
  room_.put_on(baby.accessory, hat_skin(id));
  hat.destroy();
}

}  // namespace nidrello::dress_up
