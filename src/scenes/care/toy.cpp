/*
 * Carries toys to the baby and back. Grabbing one gives back the toy in use and empties its own
 * home; giving it records it as toy_in_use and starts the animation named after its id. A dropped
 * toy is spawned anew after its fall, but a given one isn't, as it counts as being with the baby.
 * The bear adds two arms that wave.
 */
#include "scenes/care/toy.hpp"

#include "scenes/care/care_game.hpp"
#include "scenes/care/particle_presets.hpp"
#include "scenes/care/room.hpp"

namespace nidrello::care {
namespace {

struct ToyLook {
  const char* id;
  const char* file;
  Vec2 size;
  Vec2 home;
  float rotation = 0;
};

// In the order of `ToyKind`.
constexpr ToyLook looks[] = {
    {"duck", "duck.png", {50, 60}, {51, 177}},
    {"rattle", "toy.png", {25, 60}, {343, 239}, 80},
    {"bubble", "bubble_stick.png", {30, 95}, {328, 274}, -80},
    {"bear", "teddy_bear_without_hand.png", {50, 60}, {85, 248}},
    {"cube", "toy_2.png", {45, 45}, {88, 229}},
};

const ToyLook& look_of(ToyKind kind) {
  return looks[static_cast<std::size_t>(kind)];
}

constexpr float left_shoulder = -10;
constexpr float right_shoulder = 12;

}  // namespace

Toy::Toy(CareGame& care, ToyKind kind)
    : Tool(care, look_of(kind).id, {165, 133, 305, 273}), kind_(kind) {
  const ToyLook& look = look_of(kind);
  add_picture(*this, look.file, look.size).rotation = look.rotation;
  move_to(look.home);
}

void Toy::on_grabbed() {
  care_.give_back_toy();
  care_.take_from_home(kind_);
  BabyCharacter& baby = care_.baby();
  baby.set_animation("toy_wait_start", false, [&baby] { baby.set_animation("toy_wait", true); });

  if (kind_ == ToyKind::duck) game().sounds.play_sound("care_duck");
  if (kind_ == ToyKind::bubble) {
    remove_teeth_bubbles(engine().particles());
    // The picture inside is already turned by -80, so the stick ends up tilted by 10 degrees in
    // the hand.
    rotation = 90;
  }
}

void Toy::on_given() {
  care_.toy_in_use = kind_;
  if (kind_ == ToyKind::bubble) care_.take_out_pacifier();
  care_.baby().set_sequence(std::string{"toy_"} + look_of(kind_).id, {.loop = true});
  care_.cure(care_.hint.toy_cured);
}

void Toy::on_fallen(bool given) {
  if (!given) care_.spawn_toy(kind_);
}

TeddyBear::TeddyBear(CareGame& care)
    : Toy(care, ToyKind::bear),
      left_arm_(add_arm(left_shoulder)),
      right_arm_(add_arm(right_shoulder)) {
  left_arm_.x_scale = -1;
  rotation = static_cast<float>(engine().random().between(-20, -10));
}

Image& TeddyBear::add_arm(float at_x) {
  Image& arm = add_picture(*this, "teddy_bear_hand.png", {10, 15}, {at_x, 6});
  // Near the top of the picture, so that the arm turns about its shoulder.
  arm.anchor = {0.5f, 0.1f};
  arm.to_back();
  return arm;
}

void TeddyBear::wave(Arm arm, Callback done) {
  Image& limb = arm == Arm::right ? right_arm_ : left_arm_;
  const float shoulder = arm == Arm::right ? right_shoulder : left_shoulder;
  // Arm is -1 or 1, so this points towards the body. For the right arm x goes from 12 to 10 and
  // the rotation through -55, -35 and -45 back to 0; the left arm mirrors it.
  const float inwards = -static_cast<float>(arm);
  sequence("wave")
      .tween(limb, 400ms, {.x = shoulder + 2 * inwards, .rotation = 55 * inwards})
      .tween(limb, 200ms, {.rotation = 35 * inwards})
      .tween(limb, 200ms, {.rotation = 45 * inwards})
      .tween(limb, 400ms, {.x = shoulder, .rotation = 0})
      .then(std::move(done));
}

}  // namespace nidrello::care
