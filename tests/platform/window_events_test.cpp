/*
 * Feeds hand-made SDL events to the engine and checks what the game hears of them. Each event goes
 * through deliver_event and one engine frame, after which the listeners have noted touches and
 * keys as text in a shared list. The tests compare that list as a whole, so an event that should
 * be ignored shows up if it is not.
 */
#include "platform/desktop/window_events.hpp"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "playtest/engine_harness.hpp"

namespace nidrello {
namespace {

using testing::ElementsAre;

class WindowEvents : public testing::Test {
 protected:
  WindowEvents() {
    harness.stage().listen<Touch>([this](const Touch& touch) {
      // Indexed by the phase's number, so the order must match the enumeration's.
      constexpr const char* phases[] = {"began", "moved", "ended", "cancelled"};
      heard.push_back(fmt::format("{} {:.0f} {:.0f}", phases[static_cast<int>(touch.phase)],
                                  touch.position.x, touch.position.y));
    });
    harness.stage().listen<KeyEvent>([this](const KeyEvent& key) { heard.push_back(key.name); });
  }

  /// In a window that shows one pixel a unit, between bars of 100 pixels above and below.
  void send(const SDL_Event& event) {
    deliver_event(event, {568, 520}, harness.engine());
    harness.frame();
  }

  EngineHarness harness;
  std::vector<std::string> heard;
};

TEST_F(WindowEvents, TheLeftButtonAndFingersTouchThroughTheLetterbox) {
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}});
  send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 54, .y = 120}});
  send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_LMASK, .x = 568, .y = 420}});
  send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_LEFT, .x = 568, .y = 420}});
  // SDL gives finger positions as fractions of the window: 0.5 of 568 is 284 and 0.25 of 520 is
  // 130. Taking off the margins of 44 at the left and 100 at the top leaves 240 and 30.
  send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 7, .x = 0.5F, .y = 0.25F}});
  EXPECT_THAT(heard, ElementsAre("began 10 20", "moved 524 320", "ended 524 320", "began 240 30"));
}

TEST_F(WindowEvents, KeysDoNotRepeatAndAMinimisedGameRests) {
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_ESCAPE}}});
  // Were a held key passed on, "back" would be heard twice.
  send({.key = {.type = SDL_KEYDOWN, .repeat = 1, .keysym = {.sym = SDLK_ESCAPE}}});
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
  EXPECT_TRUE(harness.engine().suspended());
  send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
  send({.key = {.type = SDL_KEYDOWN, .keysym = {.sym = SDLK_q}}});
  send({.type = SDL_QUIT});
  EXPECT_THAT(heard, ElementsAre("back", "q"));
  EXPECT_TRUE(harness.exited());
}

}  // namespace
}  // namespace nidrello
