/*
 * Dresses the room from small tables of picture, size and position, and offers the picture helpers
 * that other care scenes build with. Backgrounds go in first, then the clouds and star, then the
 * shadow and pillows.
 */
#include "scenes/care/room.hpp"

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/layout.hpp"

namespace nidrello::care {
namespace {

constexpr Prop clouds[] = {
    {"cloud_1.png", {60, 30}, {40, 110}},  {"cloud_2.png", {65, 33}, {473, 119}},
    {"cloud_3.png", {125, 65}, {173, 40}}, {"cloud_4.png", {40, 25}, {0, 24}},
    {"cloud_5.png", {80, 45}, {233, 123}}, {"cloud_6.png", {125, 65}, {411, 30}},
};

constexpr Prop pillows[] = {
    {"pacifier_pillow.png", {58, 25}, {115, 196}},
    {"pillow.png", {83, 60}, {326, 210}},
    {"pillow_2.png", {90, 75}, {187, 219}},
};

void answer_taps(Game& game, Node& node, const char* sound) {
  // The handler keeps references to the game and the node and a bare pointer to the sound name, so
  // all three must outlive it; the callers here pass literals.
  node.on_tap([&game, &node, sound] {
    game.sounds.play_sound(sound);
    bounce(node, curves::wobble({1.05f, 0.9f, 1.05f, 0.95f, 1}));
  });
}

}  // namespace

Image& add_picture(Group& parent, std::string_view file, Vec2 size, Vec2 position) {
  return parent.add_image(std::string{folder}.append(file), size, position);
}

Image& add_shadow(Group& parent, Vec2 position, float scale) {
  Image& shadow = add_picture(parent, "shadow.png", {105, 45}, position);
  shadow.blend = Blend::multiply;
  shadow.set_scale(scale);
  return shadow;
}

void furnish_room(Minigame& care) {
  Game& game = care.game();
  Group& back = care.back();
  add_picture(back, "bg_gradient.png", game.screen.size(), game.screen.centre());
  add_picture(back, "bg.png", {704, 360}, game.screen.centre());

  for (const auto& [file, size, position] : clouds) {
    answer_taps(game, add_picture(back, file, size, position), "care_cloud");
  }
  answer_taps(game, back.add_image("images/kindergarden/star_wall.png", {45, 50}, {123, 14}),
              "care_star");

  // Comes before the pillows so that it lies under them. At 0.35 the 105 by 45 patch shrinks to
  // about 37 by 16.
  add_shadow(back, {115, 211}, 0.35f);
  for (const auto& [file, size, position] : pillows) add_picture(back, file, size, position);
}

}  // namespace nidrello::care
