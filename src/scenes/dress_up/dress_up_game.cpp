/*
 * Runs a dressing room in which the child drags clothes onto a baby and off it again. What a
 * finger picks up is carried in the front layer and judged when it is let go: over its place it
 * becomes a skin on the baby, elsewhere it falls off the screen. The baby's own fields hold what
 * is worn, and taking a thing off reads them to make a loose image again. done_ follows the
 * playsuit alone and decides whether the tick answers.
 */
#include "scenes/dress_up/dress_up_game.hpp"

#include <utility>

#include "scenes/dress_up/accessory_box.hpp"
#include "scenes/dress_up/closet.hpp"
#include "scenes/dress_up/props.hpp"
#include "scenes/dress_up/sock_basket.hpp"
#include "scenes/minigame_frame/layout.hpp"
#include "scenes/minigame_frame/motions.hpp"

namespace nidrello::dress_up {
namespace {

// Left, top, right and bottom in the front layer, tested against the playsuit's position: let go
// at (240, 250) it is put on, at (280, 250) it falls.
constexpr Rect playsuit_zone{208, 200, 268, 300};

// From the screen's bottom edge
constexpr float tick_hidden = 50;
constexpr float tick_shown = -40;

// Passes on the beginning of a touch alone, yet answers true to every phase, so the moves and the
// lift are taken here as well.
Node::TouchHandler at_touch_down(std::function<void(const Touch&)> began) {
  return [began = std::move(began)](const Touch& touch) {
    if (touch.began()) began(touch);
    return true;
  };
}

}  // namespace

DressUpGame::DressUpGame(Game& game) : ActivityGame(game, "Minigame dress up", 100ms) {
  build_layout(*this, "images/dress_up/dress_up.json",
               [this](std::string_view file) { note(file); });
  // The closet is made before the basket, so its callback looks up sock_basket_ when it runs. It
  // must not be called before that handle is set below.
  back().add<Closet>(
      game, [this](int item, const Touch& touch) { carry_playsuit(item, touch); },
      [this] { sock_basket_->throw_sock(); });
  back().add<Mirror>(game, Vec2{334, 131});
  add_pillows(game, back());
  add_drawers(game, back());
  sock_basket_ = front().add<SockBasket>(*this, Vec2{377, 267});
  AccessoryBox& box = back().add<AccessoryBox>(*this, Vec2{62, 252});

  add_baby(middle(), {240, 280}).on_touch(at_touch_down([this](const Touch& touch) {
    take_off_playsuit(touch);
  }));
  idle();
  sock_basket_->add_foot_areas();
  box.add_head_area();

  const Vec2 tick_place{game.screen.right - 40, game.screen.bottom + tick_hidden};
  tick_ = ui().add<TickButton>(game, tick_place, [this] {
    // The tick may still be pressed while it slides out, when done_ is already false.
    if (done_) win_screen();
  });
}

void DressUpGame::on_destroy() {
  if (prev_banners) game().ads->show_banner(true, false);
}

bool DressUpGame::touch(const Touch& event) {
  if (event.began()) take_focus();
  if (event.lifted()) release_focus();
  return true;
}

void DressUpGame::idle() {
  baby().set_sequence("dress_up_mg", {.loop = true, .to_setup = true});
}

Node& DressUpGame::add_take_off_area(Vec2 size, Vec2 position,
                                     std::function<void(const Touch&)> began) {
  Node& area = front().add_touch_area(size, position);
  area.on_touch(at_touch_down(std::move(began)));
  return area;
}

void DressUpGame::let_carry(Node& thing, Callback released, Callback moved) {
  const auto pick_up = [this, &thing] {
    game().sounds.button_sound();
    look_at(thing);
    // Worked out while the thing still has its old parent, so that it stays where it was on the
    // screen when insert gives it a new one.
    thing.move_to(front().stage_to_local(thing.stage_position()));
    front().insert(thing);
  };
  const auto let_go = [this, &thing, released = std::move(released)] {
    // Comes before released, which may destroy the thing, as SockBasket::drop does.
    thing.swallow_touches();
    look_ahead();
    released();
  };
  make_draggable(thing, *this,
                 {.hang = 10,
                  .jumps = true,
                  .grabbed = pick_up,
                  .moved = std::move(moved),
                  .released = let_go});
}

void DressUpGame::let_fall(Node& thing, Callback fallen) {
  fall(game(), thing, 100).then([&thing, fallen = std::move(fallen)] {
    thing.destroy();
    // The thing is destroyed by now, so fallen must not use it.
    if (fallen) fallen();
  });
}

// worn has to be a field of this baby, such as sock_l, because win_result and the taking off read
// the outfit from there. The idle loop comes back when the one-off animation ends.
void DressUpGame::put_on(BabyCharacter::SkinName& worn, const std::string& skin) {
  baby().add_skin(skin);
  worn = skin;
  baby().load();

  Random& random = engine().random();
  game().sounds.play_sound(random.coin() ? "dress_item_on" : "dress_item_on_01");
  baby().set_animation("changing_clothes_" + std::to_string(random.between(1, 4)), false,
                       [this] { idle(); });
}

void DressUpGame::carry_playsuit(int item, const Touch& touch) {
  game().sounds.play_sound("dress_pull");
  Image& playsuit = front().add_image(playsuit_picture(item), playsuit_size,
                                      front().stage_to_local(touch.position));
  playsuit.set_scale(0.6f);
  look_at(playsuit);

  // It counts as on the baby only after a move, so that a tap on the baby undresses it.
  const auto moved = std::make_shared<bool>(false);
  // The flag is shared because two separate callbacks need it: moved sets it and drop reads it.
  const auto drop = [this, &playsuit, item, moved] {
    look_ahead();
    playsuit.take_touches(false);
    if (!*moved || !playsuit_zone.contains(playsuit.position())) return let_fall(playsuit);
    put_on_playsuit(item);
    playsuit.destroy();
  };
  make_draggable(playsuit, *this,
                 {.centred = true, .moved = [moved] { *moved = true; }, .released = drop});
  // The finger is already down, so the new image is handed the touch as a beginning, and the drag
  // starts without a second press.
  playsuit.send_touch(touch.as(TouchPhase::began));
}

void DressUpGame::put_on_playsuit(int item) {
  // The diaper's skin goes while a playsuit is put on; take_off_playsuit gives it back if the baby
  // came with one.
  if (const auto diaper = std::exchange(baby().diaper, std::nullopt)) baby().remove_skin(*diaper);
  // Items 7 and 8 are each the other's skin over their own, and are worn as the upper one.
  if (playsuit_counterpart(item) != item) baby().add_skin(playsuit_skin(item));
  put_on(baby().playsuit, playsuit_skin(playsuit_counterpart(item)));

  if (std::exchange(done_, true)) return;
  // Without touches the baby can't be undressed during the slide. That would cancel the slide,
  // whose last step gives the touches back.
  baby().take_touches(false);
  slide_tick(300ms, tick_shown).then([this] {
    game().sounds.play_sound("all_tick");
    baby().take_touches(true);
  });
}

void DressUpGame::take_off_playsuit(const Touch& touch) {
  BabyCharacter& figure = baby();
  const auto skin = std::exchange(figure.playsuit, std::nullopt);
  if (!skin) return;
  figure.remove_skin(*skin);
  if (!figure.diaper && figure.params.diaper) figure.diaper = diaper_skin(*figure.params.diaper);
  figure.load();

  // The recorded skin is the counterpart's, so mapping it once more finds the item: item 7 is worn
  // as skin 8 and comes back as 7.
  carry_playsuit(playsuit_counterpart(skin_number(*skin)), touch);
  done_ = false;
  slide_tick(50ms, tick_hidden);
}

Sequence DressUpGame::slide_tick(Duration time, float below_bottom) {
  // Ends a slide still under way, so that two don't pull the tick in opposite directions.
  cancel("tick");
  return sequence("tick").tween(*tick_, time, {.y = game().screen.bottom + below_bottom});
}

void DressUpGame::on_win() {
  tick_->visible = false;
}

SceneParams DressUpGame::win_result() const {
  const BabyCharacter& figure = baby();
  return OutfitRecord{figure.playsuit, figure.sock_l, figure.sock_r, figure.accessory,
                      figure.eye,      figure.hair,   figure.gender};
}

}  // namespace nidrello::dress_up
