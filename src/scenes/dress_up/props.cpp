/*
 * Builds the bedroom things that answer a touch without changing the outfit: a mirror, pillows,
 * drawers and a cabinet. Their pictures, sizes and places come from the tables at the top. Mirror
 * and pillows keep the focus from touch-down to lift and move on the lift, while drawers and
 * cabinet answer a tap. Whether something is open is kept in its tap handler or shown by which of
 * two pictures is visible.
 */
#include "scenes/dress_up/props.hpp"

#include "core/ui_effects.hpp"
#include "scenes/minigame_frame/layout.hpp"

namespace nidrello::dress_up {
namespace {

constexpr float shine_reach = 110;

constexpr Prop glass{"mirror", {72, 196}, {0, 0}};
constexpr Prop gleam{"mirror_shine", {60, 70}, {0, -shine_reach}};
constexpr Prop pillows[] = {
    {"pillow_1", {85, 65}, {310, 227}},
    {"pillow_2", {110, 95}, {374, 224}},
};
constexpr Prop drawers[] = {
    {"drawer_1", {70, 50}, {118, 203}}, {"drawer_2", {70, 50}, {38, 203}},
    {"drawer_3", {60, 25}, {395, 95}},  {"drawer_4", {60, 25}, {395, 120}},
    {"drawer_5", {60, 25}, {395, 145}}, {"drawer_6", {60, 25}, {395, 170}},
};
constexpr Prop open_cabinet{"drawer_7", {85, 110}, {469, 131}};
constexpr Prop shut_cabinet{"drawer_8", {85, 110}, {469, 131}};

Image& place(Group& parent, const Prop& prop) {
  return parent.add_image(std::string{"images/mg_dress_up/"} + prop.file + ".png", prop.size,
                          prop.position);
}

// Called once in each direction, it makes a pair of which one is visible at a time. The handler
// keeps sound as a bare pointer, so pass a string literal.
void swap_on_tap(Game& game, Node& shown, Node& other, const char* sound) {
  shown.on_tap([&game, &shown, &other, sound] {
    shown.visible = false;
    other.visible = true;
    game.sounds.play_sound(sound);
  });
}

}  // namespace

Mirror::Mirror(Game& game, Vec2 position)
    : DisplayObject(game), shine_(place(*this, gleam)), chime_(game.sounds) {
  move_to(position);
  // The gleam was added first, in the initializer list, so the glass has to be sent behind it.
  place(*this, glass).to_back();
  shine_.blend = Blend::add;
  shine_.alpha = 0.5f;
  set_mask("images/mg_dress_up/mirror_mask.png");
  on_touch([this](const Touch& event) {
    touch(event);
    return true;
  });
}

void Mirror::shine(Callback done) {
  // The gleam runs from y -110 to 110 and jumps back before done is called, ready for the next
  // sweep.
  tween(shine_, 600ms, {.y = shine_reach})
      .then([this] { shine_.y = -shine_reach; })
      .then(std::move(done));
}

void Mirror::touch(const Touch& touch) {
  if (touch.began()) {
    chime_.play("dress_mirror");
    take_focus();
  } else if (touch.lifted() && has_focus()) {
    release_focus();
    // Off until the sweep is over, so that a second press can't start another sweep on top of it.
    take_touches(false);
    shine([this] {
      take_touches(true);
      chime_.stop();
    });
  }
}

void add_pillows(Game& game, Group& layer) {
  for (const Prop& prop : pillows) {
    Image& pillow = place(layer, prop);
    pillow.on_touch([&game, &pillow](const Touch& touch) {
      if (touch.began()) {
        stop_bounce(pillow);
        stop_shake(pillow);
        pillow.take_focus();
        game.sounds.play_sound("dress_pillow");
      } else if (touch.lifted() && pillow.has_focus()) {
        pillow.release_focus();
        shake(pillow, {.angle = 5, .time_min = 500ms, .time_max = 550ms, .loops = 2});
      }
      return true;
    });
  }
}

void add_drawers(Game& game, Group& layer) {
  for (const Prop& prop : drawers) {
    Image& drawer = place(layer, prop);
    // Each handler has its own open, which starts false: the first tap scales that drawer to 1.1,
    // the next one back to 1.
    drawer.on_tap([&game, &drawer, open = false]() mutable {
      open = !open;
      drawer.set_scale(open ? 1.1f : 1);
      game.sounds.play_sound(open ? "care_drawer_open" : "care_draver_close");
    });
  }

  Image& shut = place(layer, shut_cabinet);
  Image& open = place(layer, open_cabinet);
  // The cabinet starts open.
  shut.visible = false;
  swap_on_tap(game, open, shut, "dress_cabinet_close");
  swap_on_tap(game, shut, open, "dress_cabinet_open");
}

}  // namespace nidrello::dress_up
