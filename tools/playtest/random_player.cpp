#include "playtest/random_player.hpp"

#include <algorithm>

#include "core/scene_names.hpp"

namespace nidrello {

const std::span<const std::string_view> RandomPlayer::scenes = scene_names::all;

bool RandomPlayer::back_to_menu(int presses) {
  lift_all();
  for (int press = 0; press <= presses; ++press) {
    // Whatever alert is open is turned down: the last button says no.
    while (const Alert* alert = game_.alert())
      game_.answer(static_cast<int>(alert->buttons.size()));
    if (game_.wait_for_scene(scene_names::menu, 3s)) {
      game_.wait(1s);
      while (const Alert* alert = game_.alert())
        game_.answer(static_cast<int>(alert->buttons.size()));
      // The last tap may have pressed play just before: the menu is left as asked, and the back
      // key must bring the child back again.
      if (game_.scene() == scene_names::menu) return true;
    }
    game_.back();
  }
  return false;
}

Vec2 RandomPlayer::somewhere() {
  // Mostly at what is to be seen, as a child aims; otherwise anywhere, edges included.
  if (random_.between(0, 2) > 0) {
    const std::vector<SeenPicture> seen = game_.pictures();
    if (!seen.empty()) {
      const SeenPicture& picture = random_.pick(seen);
      return picture.position +
             picture.size * Vec2{random_.real(-0.4f, 0.4f), random_.real(-0.4f, 0.4f)};
    }
  }
  const Rect shown = game_.engine().screen().actual;
  return {random_.real(shown.left - 5, shown.right + 5),
          random_.real(shown.top - 5, shown.bottom + 5)};
}

void RandomPlayer::lift_all() {
  for (const FingerId finger : down_) game_.up(somewhere(), finger);
  down_.clear();
}

void RandomPlayer::play(Duration time, bool roaming) {
  const Duration end = game_.engine().now() + time;
  while (game_.engine().now() < end) {
    if (const Alert* alert = game_.alert()) {
      // Any button but the first of two or more, which would end the game.
      const int buttons = static_cast<int>(alert->buttons.size());
      game_.answer(random_.between(std::min(2, buttons), buttons));
      continue;
    }
    const int choice = random_.between(0, roaming ? 109 : 99);
    if (choice < 25) {
      game_.tap(somewhere());
    } else if (choice < 40) {
      game_.drag(somewhere(), somewhere(), random_.between(1, 20));
    } else if (choice < 50) {
      // A scribble.
      const Vec2 start = somewhere();
      game_.down(start);
      for (int i = random_.between(5, 60); i > 0; --i) {
        game_.move(start + Vec2{random_.real(-60, 60), random_.real(-60, 60)});
      }
      game_.up(start);
    } else if (choice < 62) {
      // Another finger goes down, moves, is lifted or cancelled while the others stay.
      const FingerId finger = random_.between(2, 5);
      if (std::ranges::find(down_, finger) == down_.end()) {
        game_.down(somewhere(), finger);
        down_.push_back(finger);
      } else {
        game_.move(somewhere(), finger);
      }
      if (random_.between(0, 3) == 0) {
        const FingerId lifted = random_.pick(down_);
        if (random_.coin())
          game_.up(somewhere(), lifted);
        else
          game_.cancel(somewhere(), lifted);
        std::erase(down_, lifted);
      }
    } else if (choice < 70) {
      // The system takes the touch away.
      const Vec2 start = somewhere();
      game_.down(start);
      for (int i = random_.between(0, 10); i > 0; --i) game_.move(somewhere());
      game_.cancel(start);
    } else if (choice < 75) {
      // Touches that arrive in an order that no screen sends.
      game_.touch(static_cast<TouchPhase>(random_.between(0, 3)), somewhere(),
                  random_.between(1, 3));
    } else if (choice < 100) {
      game_.wait(Duration{random_.between(0, 1500) * 1ms});
    } else if (choice < 104) {
      game_.back();
    } else if (choice < 106) {
      game_.suspend();
      if (random_.coin()) game_.tap(somewhere());
      game_.resume(Duration{random_.between(0, 600) * 1s});
      game_.frame();
    } else {
      lift_all();
      game_.go_to(random_.pick(scenes));
    }
  }
  lift_all();
}

}  // namespace nidrello
