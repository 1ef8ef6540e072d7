/*
 * Lays out the room from a table of pictures and makes some of them react to a tap. The names in
 * `props` become the keys of `items`, through which the constructor and the reactions find their
 * nodes. `on_room_touch` does the common part and then runs the reaction of the thing. A reaction
 * that must not overlap itself sees to that on its own: the rattle's shadow starts afresh, the
 * poster ignores the tap, and both balls take no touches until they have landed.
 */
#include "scenes/hub/room.hpp"

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::hub {
namespace {

using enum Easing;

struct Prop {
  const char* item;
  const char* file;
  Vec2 size;
  Vec2 position;
  Vec2 anchor = reference::centre;
};

// The order is the drawing order, so a shadow stands before the thing that casts it. An anchor is
// also the point that stays put: the jump ball and the toy keep their bottom on the floor while
// they change shape, and the poster hangs from its upper edge. Renaming an item here means
// renaming it in the code below, since `item` throws for an unknown name.
constexpr Prop props[] = {
    {"bg2", "bg_2.png", {704, 210}, {240, -20}, reference::top_centre},
    {"bg1", "bg_1.png", {704, 150}, {240, 190}, reference::top_centre},
    {"doodle2_s", "doodle_2_shadow.png", {50, 65}, {26, 157}},
    {"doodle3_s", "doodle_3_shadow.png", {50, 70}, {260, 95}},
    {"doodle1", "doodle_1.png", {25, 33}, {540, 105}},
    {"doodle2", "doodle_2.png", {35, 35}, {36, 137}},
    {"doodle3", "doodle_3.png", {40, 43}, {270, 75}},
    {"poster_s", "poster_shadow.png", {120, 100}, {290, 135}},
    {"poster", "poster.png", {55, 83}, {327, 77}, reference::top_centre},
    {"two", "2.png", {18, 23}, {131, 178}},
    {"three", "3.png", {20, 25}, {374, 156}},
    {"jump_ball_s", "jump_ball_shadow.png", {85, 35}, {260, 230}},
    {"jump_ball", "jump_ball.png", {85, 95}, {260, 227.5f}, reference::bottom_centre},
    {"chair_2_s", "chair_2_shadow.png", {60, 30}, {343, 222}},
    {"chair_2", "chair_2.png", {50, 50}, {343, 202}},
    {"squares", "squares.png", {155, 65}, {148, 233}},
    {"toy_s", "toy1_shadow.png", {56, 31}, {292, 250}},
    {"toy", "toy1.png", {60, 80}, {292, 261}, reference::bottom_centre},
    {"cube1_s", "cube_shadow.png", {35, 25}, {360, 240}},
    {"cube1", "cube_1.png", {35, 35}, {360, 225}},
    {"carpet_s", "carpet_shadow.png", {240, 100}, {390, 310}},
    {"carpet", "carpet.png", {240, 100}, {390, 300}},
    {"cube2", "cube_2.png", {35, 30}, {480, 260}},
    {"pillow_s", "pillow_shadow.png", {135, 75}, {209, 275}},
    {"pillow", "pillow.png", {135, 75}, {209, 275}},
    {"chair1", "chair_1.png", {105, 110}, {86, 301}},
    {"ball_s", "ball_shadow.png", {35, 18}, {35, 230}},
    {"ball", "ball.png", {35, 35}, {0, -17.5f}},
    {"star", "star_wall.png", {45, 50}, {1, 187}},
};

std::function<void(Node&)> bouncing(BounceCurve curve) {
  return [curve = std::move(curve)](Node& node) { bounce(node, curve); };
}

}  // namespace

Room::Room(Game& game) : DisplayObject(game) {
  for (const Prop& prop : props) {
    // The small ball turns about its centre, within a group that squashes about its bottom.
    Group& parent = std::string_view{prop.item} == "ball" ? add_group(Vec2{35, 227.5f}) : *this;
    Image& image =
        parent.add_image(std::string{"images/kindergarden/"} + prop.file, prop.size, prop.position);
    image.anchor = prop.anchor;
    items[prop.item] = image;
  }
  // The group is what gets touched, squashed and moved, while the picture within only turns. The
  // ball is 35 high and sits 17.5 above the group's origin, so its bottom rests on that origin.
  items["ball_g"] = *item("ball").parent();

  for (const char* sticker : {"doodle2", "doodle3"}) {
    on_room_touch(sticker, "kindergarden_sticker",
                  bouncing({{150ms, 150ms, 150ms, 100ms, 100ms}, {0.9f, 1.1f, 1, 0.85f, 1}}));
  }
  for (const char* number : {"two", "three"}) {
    on_room_touch(number, "kindergarden_number",
                  bouncing(curves::wobble({1.2f, 0.9f, 1.1f, 0.95f, 0.85f})));
  }
  for (const char* cube : {"cube1", "cube2"}) {
    on_room_touch(cube, "kindergarden_cube", [](Node& node) {
      shake(node, {.time_min = 200ms, .time_max = 250ms, .loops = 2});
    });
  }
  on_room_touch("star", "kindergarden_star",
                bouncing(curves::wobble({1.1f, 0.9f, 1.1f, 0.95f, 1})));
  on_room_touch("toy", "kindergarden_rattle", [this](Node& toy) { shake_rattle(toy); });
  on_room_touch("poster", nullptr, [this](Node& poster) { swing_poster(poster); });
  on_room_touch("jump_ball", "kindergarden_ball", [this](Node& ball) { hop(ball); });
  on_room_touch("ball_g", nullptr, [this](Node& ball) { throw_ball(ball); });
}

// Taking the focus ties the lifting to the thing where the touch began; a finger that comes from
// elsewhere sets nothing off. A null `sound` leaves the sound to the reaction, which can then
// choose its moment, or play none.
void Room::on_room_touch(const char* name, const char* sound, std::function<void(Node&)> react) {
  Node& node = item(name);
  node.on_touch([this, &node, sound, react = std::move(react)](const Touch& touch) {
    if (touch.began()) {
      node.take_focus();
      stop_shake(node);
      stop_bounce(node);
    } else if (touch.lifted() && node.has_focus()) {
      node.release_focus();
      if (sound) game().sounds.play_sound(sound);
      react(node);
    }
    return true;
  });
}

void Room::shake_rattle(Node& toy) {
  shake(toy, {.angle = 5,
              .time_min = 400ms,
              .loops = 2,
              .angle_decrease_factor = 0.25f,
              .easings = {out_sine, in_out_sine, in_sine}});
  // The shadow sways in step with the toy: each round takes 100 + 200 + 100 = 400 ms, and the
  // second reaches a quarter less far, 0.375 after 0.5. The old sway is cancelled first, or two
  // would pull at the same shadow after a quick second tap.
  Node& shadow = item("toy_s");
  shadow.cancel("sway");
  Sequence sway = shadow.sequence("sway");
  for (const float reach : {0.5f, 0.375f}) {
    sway.tween(shadow, 100ms, {.x = toy.x + reach, .easing = out_sine})
        .tween(shadow, 200ms, {.x = toy.x - reach, .easing = in_out_sine})
        .tween(shadow, 100ms, {.x = toy.x, .easing = in_sine});
  }
}

void Room::swing_poster(Node& poster) {
  // A tap during the swing is ignored before the sound starts, so it stays silent as well.
  if (poster.running("swing")) return;
  game().sounds.play_sound("kindergarden_picture");
  swing(poster, 80ms);
}

void Room::hop(Node& ball) {
  Node& shadow = item("jump_ball_s");
  // The ball goes to and fro: from x = 260 to 290, and with the sign turned back to 260. Turning
  // it at once is harmless, as no other hop can begin before the touches return.
  const Vec2 landing{ball.x + bounce_ball_, ball.y};
  bounce_ball_ = -bounce_ball_;
  ball.take_touches(false);

  // Sideways and upward motion run as separate sequences because they ease differently. All of
  // them wait for the squash, and the ball's glide of 1125 ms equals its 225 ms of rising and 900
  // ms of falling.
  constexpr Duration squash = 150ms;
  sequence().wait(squash).tween(ball, 1125ms, {.x = landing.x});
  sequence().wait(squash).tween(shadow, 975ms, {.x = landing.x});
  sequence()
      .wait(squash)
      .tween(shadow, 375ms, {.scale = 0.5f, .easing = out_sine})
      .tween(shadow, 900ms, {.scale = 1, .easing = out_bounce});
  tween(ball, squash, {.x_scale = 1.1f, .y_scale = 0.9f, .easing = out_sine})
      .tween(ball, 225ms,
             {.y = landing.y - 60, .x_scale = 0.9f, .y_scale = 1.1f, .easing = out_sine})
      .tween(ball, 900ms, {.y = landing.y, .scale = 1, .easing = out_bounce})
      .then([&ball] { ball.take_touches(true); });
}

void Room::throw_ball(Node& ball) {
  Node& shadow = item("ball_s");
  const Vec2 landing{ball.x + basket_ball_, ball.y};
  ball.take_touches(false);

  // The ball has landed after 100 + 500 + 1500 = 2100 ms and can be thrown again, but it rolls on
  // until 3000 ms. A new throw therefore cancels the old glide, which would otherwise go on
  // pulling the ball, its shadow and its rotation the other way.
  constexpr Duration squash = 100ms;
  cancel("glide");
  sequence("glide").wait(squash).tween(item("ball"), 2900ms,
                                       {.rotation = 3 * basket_ball_, .easing = out_sine});
  for (Node* node : {&ball, &shadow}) {
    sequence("glide").wait(squash).tween(*node, 2900ms, {.x = landing.x, .easing = out_sine});
  }
  sequence()
      .wait(squash)
      .tween(shadow, 500ms, {.scale = 0.5f, .easing = out_sine})
      .tween(shadow, 1500ms, {.scale = 1, .easing = out_bounce});
  tween(ball, squash, {.x_scale = 1.1f, .y_scale = 0.9f, .easing = out_sine})
      .tween(ball, 500ms, {.y = landing.y - 160, .scale = 1.1f, .easing = out_sine})
      .then([this] { after(450ms, [this] { basket_sound_.play("kindergarden_basket"); }); })
      .tween(ball, 1500ms, {.y = landing.y, .scale = 1, .easing = out_bounce})
      .then([this, &ball] {
        basket_ball_ = -basket_ball_;
        basket_sound_.stop();
        ball.take_touches(true);
      });
}

// Nine swings of 75 ms go to 4 and -4 in turn, and a tenth brings the node upright, so `callback`
// runs after 750 ms. A call during a wobble replaces it.
void wobble(Node& node, Callback callback) {
  node.cancel("bounce_front");
  Sequence steps = node.sequence("bounce_front");
  for (int i = 0; i < 9; ++i) steps.tween(node, 75ms, {.rotation = i % 2 == 0 ? 4 : -4});
  steps.tween(node, 75ms, {.rotation = 0}).then(std::move(callback));
}

}  // namespace nidrello::hub
