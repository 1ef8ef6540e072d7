/*
 * Runs the making of a sandwich in two stages: jars of spread to rub onto the toast, then whole
 * fruits of which one goes to the cutting board. The first spread rubbed in brings up an arrow,
 * and pressing it sends the jars away and lets the fruits in one flight time later. Another jar
 * can be chosen until then, so each rub overwrites spread_. Spread and fruit leave together as a
 * Recipe when the cutting board calls back.
 */
#include "scenes/feeding/closeup/toast_game.hpp"

#include "core/ui_effects.hpp"
#include "scenes/feeding/closeup/cutting_board.hpp"

namespace nidrello::feeding {
namespace {

// Both hints go clockwise round the toast, from its left.
constexpr Spread jar_hints[] = {Spread::honey, Spread::chocolate, Spread::butter, Spread::jam};
constexpr Fruit fruit_hints[] = {Fruit::strawberry, Fruit::kiwi, Fruit::banana, Fruit::apple};
constexpr Duration hint_pace = 300ms;

}  // namespace

ToastGame::ToastGame(Game& game) : CloseUp(game, "Minigame_feeding_closeup", scene_names::feeding) {
  back().add_image(closeup_picture("bg"), {game.screen.width(), 360}, game.screen.centre());
  back().add_image(closeup_picture("plate_shadow"), {265, 255}, {240, 200});
  show_spreads();
  toast_ = back().add<Toast>(game, [this](Spread spread) { spread_rubbed_in(spread); });
  spread_hint();
}

// The spread

void ToastGame::show_spreads() {
  for (const SpreadKind& spread : spreads) {
    Choice& jar = back().add<Choice>(engine(), spread.jar);
    jars_[spread.id] = &jar;
    jar.fly_in({100, 50});
    offer(spread);
    // The jar stays deaf until spread_hint() reaches it: honey comes first after 300 ms, jam last
    // after 1200 ms.
    jar.picture().take_touches(false);
  }
}

void ToastGame::spread_hint() {
  Sequence round = sequence();
  for (const Spread spread : jar_hints) {
    round.wait(hint_pace).then([jar = jars_[spread]] {
      jar->beckon();
      jar->picture().take_touches(true);
    });
  }
}

void ToastGame::offer(const SpreadKind& spread) {
  Choice& jar = *jars_[spread.id];
  // The touch handler keeps this reference, so the SpreadKind has to outlive the jar.
  // show_spreads() passes elements of the spreads table itself, not copies.
  const auto chosen = [this, &spread] {
    toast_->add_spread(spread);
    // The nod ends some time after the finger lifts. If the arrow was pressed meanwhile,
    // hide_spreads() has already stopped the hand, and it must not come back.
    if (!jars_leaving_) toast_->hint();
  };
  jar.picture().on_touch([this, &jar, chosen](const Touch& touch) {
    if (touch.began()) {
      jar.picture().take_focus();
      game().sounds.play_sound("feeding_spread_select");
    } else if (touch.lifted() && jar.picture().has_focus()) {
      jar.picture().release_focus();
      jar.nod(chosen);
    }
    return true;
  });
}

void ToastGame::spread_rubbed_in(Spread spread) {
  // Tested before the assignment below: spread_ is empty only until the first rub, so just one
  // arrow is made.
  if (!spread_) next_step();
  spread_ = spread;
}

void ToastGame::next_step() {
  const ScreenEdges& screen = game().screen;
  Image& arrow = front().add_image(closeup_picture("arrow_forward"), {55, 55},
                                   {screen.right - 30, screen.bottom + 40});
  game().sounds.play_sound("all_tick");
  tween(arrow, 300ms, {.y = screen.bottom - 30});

  arrow.on_touch([this, &arrow](const Touch& touch) {
    if (!touch.began()) return true;
    // A second press during the bounce would run hide_spreads() again and bring in a second set of
    // fruits.
    arrow.take_touches(false);
    game().sounds.button_sound();
    bounce(arrow, curves::press, {.callback = [this, &arrow] {
             arrow.visible = false;
             hide_spreads();
           }});
    return true;
  });
}

void ToastGame::hide_spreads() {
  jars_leaving_ = true;
  toast_->stop_hint();
  for (const auto& [id, jar] : jars_) jar->fly_out({300, 200});
  after(Choice::flight_time, [this] { show_fruits(); });
}

// The fruit

void ToastGame::show_fruits() {
  for (const FruitKind& fruit : fruits) {
    fruits_[fruit.id] = &back().add<Choice>(engine(), fruit.whole);
    fruits_[fruit.id]->fly_in({200, 100});
  }
  after(Choice::flight_time, [this] { fruit_hint(); });
}

void ToastGame::fruit_hint() {
  for (const FruitKind& fruit : fruits) offer(fruit);
  Sequence round = sequence();
  for (const Fruit id : fruit_hints) {
    round.wait(hint_pace).then([whole = fruits_[id]] {
      // The hint would replace the nod of a fruit being chosen, and with it the choice.
      if (!whole->picture().has_focus()) whole->beckon();
    });
  }
}

void ToastGame::offer(const FruitKind& fruit) {
  Choice& whole = *fruits_[fruit.id];
  whole.picture().on_touch([this, &whole, &fruit](const Touch& touch) {
    if (touch.began()) {
      // Unlike a jar, a fruit keeps the focus after the finger lifts, until slice() releases it.
      // That is how fruit_hint() recognises a nod in progress.
      whole.picture().take_focus();
      stop_bounce(whole.picture());
      game().sounds.button_sound();
    } else if (touch.lifted() && whole.picture().has_focus()) {
      whole.nod([this, &fruit] { slice(fruit); });
    }
    return true;
  });
}

void ToastGame::slice(const FruitKind& fruit) {
  // Several fruits can be nodding at once. The first nod to end gets the board, and the later ones
  // stop here.
  if (cutting_board_) return;
  for (const auto& [id, whole] : fruits_) {
    whole->picture().release_focus();
    whole->picture().take_touches(false);
  }
  // The spread is read on leaving, since the toast can be rubbed to the very end.
  const auto recipe = [this, id = fruit.id] { return Recipe{spread_.value(), id}; };
  // spread_ is bound to hold a value by now, as the fruits follow the arrow and the arrow follows
  // the first rub.
  cutting_board_ =
      back().add<CuttingBoard>(game(), fruit, [this, recipe] { finish(recipe, true); });
}

}  // namespace nidrello::feeding
