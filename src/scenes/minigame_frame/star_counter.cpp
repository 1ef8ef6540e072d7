/*
 * Keeps the coin balance in a file and shows it as a bar of three pictures with a number on top.
 * The balance itself lives in the game object, so every counter reads the same value, and each
 * change passes through `Coins::save`, which writes the file and the memory together. Adding coins
 * books them at once, then runs in stages: a star pops up, `fly` carries it to the bar, and only
 * its landing calls `update`. Until then the number shown lags behind the balance. Taking coins
 * refreshes the number immediately.
 */
#include "scenes/minigame_frame/star_counter.hpp"

#include <algorithm>

#include "core/storage.hpp"
#include "core/ui_effects.hpp"
#include "engine/io/json.hpp"

namespace nidrello {
namespace {

constexpr const char* coins_file = "coins.dat";
constexpr const char* tag = "LIB_COINS";
constexpr Vec2 collect_point{13, 0};
// Five steps, 300 ms in sum. Every scale list that is paired with them here has five entries too,
// so a step added here needs one more value in each list.
const std::vector<Duration> pop_times{100ms, 50ms, 50ms, 50ms, 50ms};

Emitter& new_trail(Group& parent) {
  Particles& particles = parent.engine().particles();
  Emitter& emitter = particles.create_emitter("LC_E_Stars", parent);
  emitter.rotation = 180;
  const ParticleType star{
      .image = "images/star_counter/star_particle_1.png",
      .size = {5, 5},
      .velocity_start = 10,
      .velocity_variation = 1,
      .velocity_change = -0.75f,
      .direction_variation = 40,
      .weight = 0.5f,
      .fade_in_speed = 1.5f,
      .fade_out_speed = -3,
      .fade_out_delay = 180ms,
      .scale_start = 0.01f,
      .scale_variation = 0.75f,
      .scale_max = 4,
      .scale_in_speed = 2.25f,
      .scale_out_delay = 600ms,
      .orientation = ParticleType::Orientation::along_travel,
      .emission_shape = EmissionShape::ring,
      .emission_radius = 20,
      .blend = Blend::add,
  };
  emitter.attach(particles.create_type("LC_P_Star", star), 60, 500ms);
  return emitter;
}

Emitter& new_take_burst(Group& parent) {
  Particles& particles = parent.engine().particles();
  Emitter& emitter = particles.create_emitter("LC_E_Stars_take", parent);
  emitter.rotation = 110;
  const ParticleType star{
      .image = "images/star_counter/star_win.png",
      .size = {25, 25},
      .velocity_start = 200,
      .velocity_variation = 25,
      .direction_variation = 90,
      .weight = 0.5f,
      .fade_in_speed = 1,
      .fade_out_speed = -1,
      .fade_out_delay = 750ms,
      .scale_start = 0.5f,
      .scale_variation = 0.25f,
      .scale_in_speed = 0.25f,
      .rotation_variation = 360,
      .rotation_change = 360,
      .orientation = ParticleType::Orientation::emitter,
      .emission_shape = EmissionShape::ring,
      .emission_radius = 10,
      .life_time = 1500ms,
      .kill_outside_screen = false,
  };
  emitter.attach(particles.create_type("LC_P_Star_take", star), 7.5f, 400ms);
  return emitter;
}

}  // namespace

int Coins::load() {
  const Folder& documents = game_.engine.documents();
  // The first run writes the starting balance to the file, so later runs find it and take the path
  // below.
  if (!documents.exists(coins_file)) return save(starting_coins);
  // A file without a usable number counts as 0, not as the starting balance. The clamp comes
  // before the cast because converting a double outside the range of int is undefined.
  const double stored = as_number(member(load_table(documents, coins_file), "coins")).value_or(0);
  game_.coins = static_cast<int>(std::clamp<double>(stored, 0, max_coins));
  game_.log(tag, "Loading coins: " + std::to_string(game_.coins));
  return game_.coins;
}

int Coins::get_coins() const {
  game_.log(tag, "Current coins: " + std::to_string(game_.coins));
  return game_.coins;
}

int Coins::give_coins(int count) {
  game_.log(tag, "Giving coins:  " + std::to_string(count));
  // The inner limit keeps the sum from overflowing when `count` is huge, and the outer one caps
  // the result: 999990 plus 50 would be 1000040 and becomes 999999.
  return save(std::min(game_.coins + std::min(count, max_coins), max_coins));
}

int Coins::take_coins(int count) {
  game_.log(tag, "Taking coins:  " + std::to_string(count));
  // Stops at zero: taking 5 from 3 leaves 0. The result does not tell a shortfall from an exact
  // payment, so a caller who cares has to compare with `get_coins` first.
  return save(std::max(game_.coins - count, 0));
}

int Coins::set_coins(int count) {
  game_.log(tag, "Setting coins: " + std::to_string(count));
  return save(count);
}

// Stores the count as it comes; `give_coins` and `take_coins` apply their limits before they call
// it.
int Coins::save(int count) {
  game_.log(tag, "Saving coins:  " + std::to_string(count));
  save_table(game_.engine.documents(), {{"coins", count}}, coins_file);
  return game_.coins = count;
}

StarCounter::StarCounter(Game& game, float at_y)
    : DisplayObject(game),
      left_(add_image("images/ui/star_counter_left.png", {30, 38})),
      middle_(add_image("images/ui/star_counter_middle.png", {5, 38}, collect_point)),
      right_(add_image("images/ui/star_counter_right.png", {20, 38})),
      text_(add_text(
          "", {"Lilly", 20, Color::rgb(0x297188)},
          collect_point + Vec2{game.settings.target_platform == Target::vastrelo ? 6 : 3, 1.2f})) {
  engine().particles().clean_up();
  coins_.load();
  // The end pieces hang by their inner edges, so `update` can set them against the middle without
  // knowing their widths.
  left_.anchor = reference::centre_right;
  right_.anchor = reference::centre_left;
  // Needs the loaded balance, and comes before the move so that the bar has its real text when
  // `width()` is asked.
  update();
  move_to({game.screen.right - width() / 2 - 10, at_y});
}

void StarCounter::on_destroy() {
  // The star may have been added to another group through `FlyInOptions::group`, and would then
  // outlive the counter.
  star_.destroy();
}

void StarCounter::update() {
  text_.set_text(std::to_string(coins_.get_coins()));
  // The middle stretches to the width of the text and the ends close up to it. With the middle at
  // 13 and a text 40 wide, the left piece ends at -7 and the right one begins at 33.
  middle_.size.x = text_.size.x;
  left_.x = middle_.x - text_.size.x / 2;
  right_.x = middle_.x + text_.size.x / 2;
}

Duration StarCounter::add_coins(int count, const FlyInOptions& options) {
  game().log(tag, "Add " + std::to_string(count) + " coins");
  // Booked before the animation, so that the coins are kept even if the scene ends while the star
  // is still on its way.
  coins_.give_coins(count);

  // There is one star at a time; a new one replaces one that is still flying.
  star_.destroy();
  Group& group = options.group ? *options.group : *this;
  star_ = group.add_image("images/star_counter/star_win.png", {60, 60}, options.from);
  const BounceCurve pop{pop_times, options.gift ? std::vector{0.8f, 0.8f, 0.75f, 0.65f, 0.7f}
                                                : std::vector{2.2f, 1.9f, 2.1f, 1.95f, 2.0f}};
  // The callback copies `options`, since the caller's object may be gone when the pop ends.
  bounce(*star_, pop,
         {.name = "transition",
          .callback = [this, options] { fly(options); },
          .start_scale = Vec2{0.01f, 0}});
  // By default the star arrives after about 800 ms, 300 for the pop and 500 for the flight, and
  // the result is 1300, which leaves half a second after the landing.
  return options.collect_time + 800ms;
}

void StarCounter::fly(const FlyInOptions& options) {
  Emitter& trail = new_trail(*star_->parent());
  trail.follow(star_);
  trail.after(options.gift ? 50ms : 0ms, [&trail] { trail.start(); });

  // `collect_point` is in the counter's own coordinates, while the star may live in another group,
  // so the point goes by way of the stage into the star's parent.
  const Vec2 target = star_->stage_to_parent(to_stage()(collect_point));
  tween(*star_, options.collect_time, {.position = target, .scale = 0.5f, .rotation = 720})
      .then([this, trail = Handle{trail}] {
        star_.destroy();
        // The number catches up with the balance that `add_coins` has already stored.
        update();
        game().sounds.play_sound("all_star_receive");
        // The emitter belongs to the star's group and may have been destroyed during the flight,
        // hence the handle.
        if (trail) trail->stop();
      })
      .then(options.callback);
}

void StarCounter::take_coins(int count) {
  coins_.take_coins(count);
  update();
  Emitter& burst = new_take_burst(*parent());
  // The burst is a sibling of the counter, so the counter's own position is valid for it without
  // conversion.
  burst.move_to(position());
  burst.start();
  game().sounds.play_sound("all_star_pay");
}

void StarCounter::update_effect() {
  bounce(*this, {pop_times, {1.2f, 0.9f, 1.1f, 0.95f, 1}, {1, 1, 1, 1, 1}}, {.name = "transition"});
}

void StarCounter::show(bool shown) {
  // The two flags have opposite senses, so being unequal means that the counter is already in the
  // wanted state.
  if (shown != is_hidden_) return;
  is_hidden_ = !shown;
  // Remembered only once, before the first slide; a later call in the middle of a slide would
  // otherwise take a passing position for the resting place.
  if (!start_x_) start_x_ = x;
  cancel_transition();
  sequence("transition").tween(*this, {.x = shown ? *start_x_ : x - width()});
}

Handle<StarCounter> add_star_counter(Game& game, Group& layer, float y) {
  if (!game.settings.coins) return {};
  return layer.add<StarCounter>(game, y);
}

}  // namespace nidrello
