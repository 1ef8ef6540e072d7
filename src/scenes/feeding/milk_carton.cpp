/*
 * Carries the milk to the bowl and pours it in one timed run: tilt, cap off, stream, cap on, back
 * to the shelf. Touches are off during the run, and a carton dropped before it goes straight back.
 */
#include "scenes/feeding/milk_carton.hpp"

#include "scenes/feeding/bowl.hpp"
#include "scenes/feeding/feeding_game.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 beside_bowl{200, 210};
constexpr Vec2 cap_on{-4, -29};
constexpr Vec2 cap_off{20, -70};
constexpr Duration cap_time = 400ms;
constexpr Vec2 stream_place{-25, -38};

}  // namespace

MilkCarton::MilkCarton(FeedingGame& table, Vec2 home)
    : Tool(table, "milk", home), cap_(add_image(picture("milk_cover"), {18, 15}, cap_on)) {
  // The cap and both streams are made by the initialisers, before this picture, so it has to be
  // sent behind them.
  add_image(picture("milk"), {50, 85}).to_back();
  x_scale = shelf_scale.x;
  y_scale = shelf_scale.y;
}

Image& MilkCarton::add_stream() {
  Image& stream = add_image(picture("milk_pour"), {30, 40}, stream_place);
  stream.rotation = 90;
  stream.visible = false;
  return stream;
}

void MilkCarton::grabbed() {
  x_scale = -1;
  y_scale = shelf_scale.y;
}

void MilkCarton::carried() {
  if (Bowl::pour_zone.contains(position()) && !table_.bowl().milk_in()) pour();
}

void MilkCarton::dropped() {
  back_to_shelf();
}

void MilkCarton::pour() {
  take_touches(false);
  // The stream stops 2500 ms after fill_milk(): 400 ms for the cap to come off and 2100 ms of
  // pouring. The hint ends only when the carton is back on its shelf.
  sequence()
      .tween(*this, 200ms, {.position = beside_bowl, .easing = Easing::in_sine})
      .tween(*this, {.x_scale = -1, .y_scale = 1, .rotation = 90})
      .then([this] { table_.bowl().fill_milk(); })
      .tween(cap_, cap_time, {.position = cap_off})
      .then([this] { pour_liquid(); })
      .wait(2500ms - cap_time)
      .then([this] { stop_liquid(); })
      .tween(cap_, cap_time, {.position = cap_on})
      .then([this] { back_to_shelf().then([this] { table_.hint.milk_cured = true; }); });
}

void MilkCarton::pour_liquid() {
  pour_sound_.play("feeding_milk_pour");
  stream1_.visible = stream2_.visible = true;
  // Each stream is set slightly off its place and slides back in 100 ms, the first from -39 to
  // -38, the second from -37.8 to -38. The 200 ms loop has no end of its own; stop_liquid()
  // cancels it by name.
  sequence("stream")
      .then([this] { stream1_.y = -39; })
      .tween(stream1_, 100ms, {.y = stream_place.y})
      .then([this] { stream2_.y = -37.8f; })
      .tween(stream2_, 100ms, {.y = stream_place.y})
      .repeat();
}

void MilkCarton::stop_liquid() {
  cancel("stream");
  pour_sound_.stop();
  stream1_.visible = stream2_.visible = false;
}

Sequence MilkCarton::back_to_shelf() {
  // Takes back the scale changed by grabbed() and pour(), -1 to -0.8 across. The sequence is
  // returned so that pour() can add its last step.
  return go_home({.x_scale = shelf_scale.x, .y_scale = shelf_scale.y, .easing = Easing::in_sine})
      .then([this] { put_down(); });
}

}  // namespace nidrello::feeding
