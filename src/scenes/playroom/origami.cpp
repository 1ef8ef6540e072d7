/*
 * Holds the animals and colours and the rules of the folding game as plain functions without
 * state, which the paper, the face and the toy share.
 */
#include "scenes/playroom/origami.hpp"

#include <array>

namespace nidrello::playroom {
namespace {

constexpr std::array<Animal, animal_count> animals{{
    {"cat", 4, {116, 110}, {120, 25}, {316, 100}, {369, 100}, {342, 126}, {65, 55}, 29},
    {"dog", 3, {115, 95}, {45, 35}, {321, 208}, {366, 208}, {343, 236}, {70, 45}, 19},
    {"fox", 3, {135, 110}, {100, 25}, {316, 129}, {365, 129}, {341, 155}, {80, 70}, 34},
}};

constexpr std::array<unsigned, color_count> colors{0x2ce3d8, 0xffd813, 0xff82f0, 0x3153f0,
                                                   0xf2ead2, 0xf69d0e, 0xab4731, 0x471e15};

bool near(Vec2 anchor, Vec2 position) {
  return Rect::around(anchor, {60, 60}).contains(position);
}

}  // namespace

const Animal& animal_of(int id) {
  // Ids count from 1, so id 1 is the first entry. An id of 0 wraps to a huge index, and `at`
  // throws instead of reading outside the table.
  return animals.at(static_cast<std::size_t>(id - 1));
}

Color color_of(int id) {
  return Color::rgb(colors.at(static_cast<std::size_t>(id - 1)));
}

int draw_animal(Random& random, std::optional<int> previous) {
  if (!previous) return random.between(1, animal_count);
  // Draws from one animal fewer and steps over the previous one, so no second draw is needed.
  // After 2, a drawn 1 stays 1 and a drawn 2 becomes 3.
  const int drawn = random.between(1, animal_count - 1);
  return drawn < *previous ? drawn : drawn + 1;
}

bool swipe_folds(bool upward, float from, float to) {
  constexpr float reach = 165.0f / 4;  // A quarter of the arrow.
  // Heights grow downwards, so an upward swipe runs from 41.25 or more to -41.25 or less. It has
  // to cross the centre; length alone is not enough.
  return upward ? from >= reach && to <= -reach : from <= -reach && to >= reach;
}

std::optional<Vec2> mouth_anchor(const Animal& animal, Vec2 position) {
  return near(animal.mouth, position) ? std::optional{animal.mouth} : std::nullopt;
}

std::optional<Vec2> eye_anchor(const Animal& animal, Vec2 position, std::optional<Vec2> taken) {
  // The dog's eyes are 45 apart and their zones 60 wide, so they share a strip. A piece there is
  // matched to the left eye, and gets no anchor if that one is taken.
  const Vec2 anchor = near(animal.left_eye, position) ? animal.left_eye : animal.right_eye;
  return near(anchor, position) && anchor != taken ? std::optional{anchor} : std::nullopt;
}

}  // namespace nidrello::playroom
