/*
 * Shows the tea by cross-fading four pictures, from full at index 0 to empty at index 3. The
 * teapot calls fill(), which makes the glass touchable; carrying it near the mouth starts drink(),
 * which empties it and cures the tea step. A glass dropped on the way goes home still full.
 */
#include "scenes/feeding/glass.hpp"

#include "scenes/feeding/feeding_game.hpp"

namespace nidrello::feeding {
namespace {

constexpr Vec2 mouth{233, 214};
constexpr float mouth_radius = 50;
constexpr Vec2 at_the_lips{213, 221};
constexpr Duration way_back = 300ms;

}  // namespace

Glass::Glass(FeedingGame& table, Vec2 home) : Tool(table, "glass", home) {
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    levels_[i] = &add_image(picture("glass_" + std::to_string(i + 1)), {60, 80});
    levels_[i]->alpha = 0;
  }
  levels_.back()->alpha = 1;
  take_touches(false);
}

void Glass::fill() {
  Sequence rising = sequence();
  for (std::size_t i = levels_.size() - 1; i > 0; --i) {
    // The old level takes 600 ms to fade and is not waited for, while the next appears in 300 ms,
    // so the two overlap. The three steps take about 900 ms, just within the 1000 ms the teapot
    // pours after calling fill(). If they took longer, the pot could be back in use before full()
    // is true.
    rising.then([this, i] { tween(*levels_[i], 600ms, {.alpha = 0}); })
        .tween(*levels_[i - 1], 300ms, {.alpha = 1});
  }
  rising.then([this] {
    full_ = true;
    take_touches(true);
  });
}

void Glass::empty(Callback done) {
  Sequence sinking = sequence();
  for (std::size_t i = 0; i + 1 < levels_.size(); ++i) {
    sinking.animate(1200ms, [this, i](float progress) {
      levels_[i]->alpha = 1 - progress;
      levels_[i + 1]->alpha = progress;
    });
  }
  sinking.then([this] { full_ = false; }).then(std::move(done));
}

void Glass::carried() {
  if (in_circle(position(), mouth, mouth_radius)) drink();
}

void Glass::dropped() {
  release_focus();
  go_home_in(way_back).then([this] { put_down(); });
}

void Glass::drink() {
  // Further moves near the mouth would otherwise start drinking again.
  take_touches(false);
  tween(*this, 700ms, {.position = at_the_lips}).then([this] {
    table_.baby().set_sequence("drink", {.loop = true, .to_setup = true});
    empty([this] { finish_drinking(); });
  });
}

void Glass::finish_drinking() {
  table_.cure(table_.hint.tea_cured);
  table_.let_baby_idle();
  end_use();
  release_focus();
  go_home_in(way_back).then([this] {
    put_down();
    // Set after put_down(), so that the empty glass stays out of reach until the next fill().
    take_touches(false);
  });
}

}  // namespace nidrello::feeding
