/*
 * Decides whether a daily prize is due, and shows the calendar that pays it. `daily_bonus_due`
 * compares the wall clock with a saved time and settles the streak, so it has to run before a
 * `BonusPopup` is built, which reads its day from the session. The popup moves the session on to
 * the next day as soon as it opens and keeps today's number for itself. The tap on today's cell
 * and the close button both end in `gift`.
 */
#include "scenes/hub/daily_bonus.hpp"

#include <utility>

#include <fmt/core.h>

#include "core/storage.hpp"
#include "core/ui_effects.hpp"
#include "scenes/hub/stars.hpp"

namespace nidrello::hub {
namespace {

constexpr const char* time_file = "last_vac.dat";

struct Day {
  int prize;
  int jar;
};

constexpr Day week[] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 3}, {10, 4}, {20, 4}};
constexpr int days = std::ssize(week);

// The week is centred on the popup: day 1 lies at x = -178, day 4 at 2 and day 7 at 182.
Vec2 place_of(int day) {
  return {60 * day - 238, 0};
}

// A missing file, a table that does not load and a missing entry all give no time, which
// `daily_bonus_due` takes as due without touching the streak.
std::optional<double> get_last_bonus_time(Engine& engine) {
  if (!engine.documents().exists(time_file)) return std::nullopt;
  const auto table = load_save::load(engine, time_file);
  return table ? table->number("last_update") : std::nullopt;
}

// A missing day or one outside the week counts as day 1: 7 stays 7, but 0 and 8 become 1. The
// range is checked before the cast, so a large stored number cannot wrap into a valid day.
int day_of_streak(const Session& session) {
  const std::int64_t day = session.days_in_row.value_or(1);
  return day >= 1 && day <= days ? static_cast<int>(day) : 1;
}

}  // namespace

bool daily_bonus_due(Game& game) {
  constexpr double one_day = 86400;
  const auto now = static_cast<double>(game.engine.wall_time().time_since_epoch().count());
  const auto last = get_last_bonus_time(game.engine);
  if (last && now < *last + one_day) return false;

  // A true answer uses up the bonus, since the time is written before anything is paid. With a
  // last time of 0, 86399 is too early, 86400 is due and goes on with the streak, and 172801 is
  // due but starts again at day 1.
  load_save::save(game.engine.documents(), {{{std::string{"last_update"}, now}}}, time_file);
  if (last && now > *last + 2 * one_day) {
    game.session.days_in_row = 1;
    game.session.save();
  }
  return true;
}

BonusPopup::BonusPopup(Game& game, Handle<StarCounter> counter)
    : DisplayObject(game), counter_(std::move(counter)), current_day_(day_of_streak(game.session)) {
  move_to(game.screen.centre());
  bg_.add_rect(game.screen.size(), {}, {0, 0, 0, 0.3f}).swallow_touches();
  main_.add_image("images/ui/daily_bonus_bg.png", {465, 243});
  main_.add_image("images/ui/daily_bonus_title.png", {275, 70}, {0, -68});

  for (int day = 1; day <= days; ++day) cells_.push_back(new_mini_cal(main_, day));
  set_current(current_day_);
  close_ = main_.add<CloseButton>(game, Vec2{188, -97}, [this] { gift(); });

  // After day 3 the session holds 4, and after day 7 it holds 1 again.
  game.session.days_in_row = current_day_ % days + 1;
  game.session.save();

  main_.set_scale(0.001f);
  tween(main_, 600ms, {.scale = 1, .easing = Easing::out_elastic}).then([this] {
    enable_particles();
  });
}

Group& BonusPopup::new_mini_cal(Group& parent, int day) {
  const Day& today = week[day - 1];
  Group& cell = parent.add_group(place_of(day));
  cell.add_image("images/ui/daily_bonus_calendar.png", {55, 65});
  cell.add_text(std::to_string(day), {"Lilly", 20, Color::rgb(0x0a7112)}, {0, 7});
  cell.add_image(fmt::format("images/ui/daily_bonus_jar_with_label_{}.png", today.jar), {56, 70},
                 {0, 70});
  cell.add_text(fmt::format("+{}", today.prize), {"Lilly", 13, Color::rgb(0x048305)}, {6, 93});
  return cell;
}

void BonusPopup::set_current(int day) {
  current_day_ = day;
  for (int before = 1; before < day; ++before) {
    cell(before).add_image("images/ui/daily_bonus_tick.png", {35, 35}, {20, 15});
  }
  // Yesterday's tick lies over the edge of today's highlight.
  if (day > 1) cell(day - 1).to_front();

  Group& cell = this->cell(day);
  cell.add_image("images/ui/daily_bonus_circle.png", {35, 35}, {0, 6});
  Image& highlight = cell.add_image("images/ui/daily_bonus_fade.png", {65, 135}, {0, 33});
  highlight.blend = Blend::multiply;
  highlight.to_back();

  Image& shine = cell.add_image("images/ui/shine.png", {175, 175}, {0, 80});
  shine.set_scale(0.5f);
  shine.alpha = 0.8f;
  shine.to_back();
  sequence().animate(10s, [&shine](float turned) { shine.rotation = 361 * (1 - turned); }).repeat();

  // Touches end before the bounce starts, so that a second tap cannot start another one.
  cell.on_tap([this, &cell] {
    cell.take_touches(false);
    bounce(cell, {{100ms, 50ms, 100ms, 50ms}, {1.1f, 1, 1.1f, 1}},
           {.callback = [this] { gift(); }});
  });
}

void BonusPopup::enable_particles() {
  struct Side {
    const char* suffix;
    Vec2 position;
    float rotation, radius;
    Duration delay;
  };
  constexpr Side sides[] = {
      {"", {0, -120}, 0, 200, 0ms},
      {"2", {210, 0}, 90, 110, 900ms},
      {"1", {0, 120}, 180, 200, 2000ms},
      {"3", {-210, 0}, -90, 110, 3000ms},
  };
  for (const Side& side : sides) {
    // `side` is captured by copy, because the array is gone by the time the timers fire. Its
    // suffix gives each emitter a name of its own.
    after(side.delay, [this, side] {
      Emitter& emitter = create_stars_emitter(
          game(), bg_, {side.suffix, 50, -0.6f, EmissionShape::line, side.radius, 1000ms});
      emitter.move_to(side.position);
      emitter.rotation = side.rotation;
      emitter.start();
    });
  }
}

void BonusPopup::gift() {
  close_->visible = false;
  // The close button can be pressed while the tapped cell still bounces, so both ways may arrive
  // here. The first one pays.
  if (std::exchange(pressed_, true)) return;
  const int prize = week[current_day_ - 1].prize;
  if (!counter_) {
    Coins coins{game()};
    coins.load();  // No counter has read it, perhaps, in this run.
    coins.give_coins(prize);
    return destroy();
  }
  // The popup outlives the payment, for `main_` is handed to the counter as the group; it goes 500
  // ms after the counter calls back.
  counter_->add_coins(prize, {.from = place_of(current_day_) + Vec2{0, 65},
                              .group = main_,
                              .gift = true,
                              .callback = guard([this] { after(500ms, [this] { destroy(); }); })});
}

}  // namespace nidrello::hub
