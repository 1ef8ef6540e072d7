/*
 * Translates SDL events into engine calls. Mouse and finger input both go through `touch`, which
 * turns window positions into the engine's view coordinates, and keys are passed on by name.
 * Window and app events suspend or resume the engine, drop a touch in progress, or ask for the
 * end.
 */
#include "platform/desktop/window_events.hpp"

#include <cctype>

#include <SDL.h>

#include "engine/engine.hpp"
#include "platform/graphics/gl_surface.hpp"

namespace nidrello {
namespace {

/// No real finger has this number.
constexpr FingerId mouse_finger = -1;

void touch(Engine& engine, Vec2 window_size, TouchPhase phase, Vec2 in_window, FingerId finger) {
  const Rect shown = letterbox(window_size, engine.device().info().screen_pixels);
  const Rect& view = engine.screen().actual;
  // The position as a share of the letterboxed picture, then of the view. If the picture spans 100
  // to 900 across the window, x = 300 is a share of 0.25, which is 160 in a view from 0 to 640. A
  // position on the bars gives a share below 0 or above 1 and is passed on as it is.
  const Vec2 share = (in_window - Vec2{shown.left, shown.top}) / shown.size();
  engine.input().touch(phase, Vec2{view.left, view.top} + share * view.size(), finger);
}

std::string key_name(SDL_Keycode key) {
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return "back";
  std::string name = SDL_GetKeyName(key);
  // `tolower` is undefined for negative values, which the bytes of a non-ASCII key name can be
  // where `char` is signed.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

void deliver_window_event(Uint8 what, Engine& engine) {
  switch (what) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: return engine.suspend();
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return engine.resume();
    // The button's release will go to another window.
    case SDL_WINDOWEVENT_FOCUS_LOST: return engine.input().cancel_touch();
    default: return;
  }
}

}  // namespace

void deliver_event(const SDL_Event& event, Vec2 window_size, Engine& engine) {
  const auto button = [&](TouchPhase phase) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    touch(engine, window_size, phase, {event.button.x, event.button.y}, mouse_finger);
  };
  const auto finger = [&](TouchPhase phase) {
    // SDL gives finger positions as shares from 0 to 1, so they are scaled to the window units
    // that `touch` expects.
    touch(engine, window_size, phase, Vec2{event.tfinger.x, event.tfinger.y} * window_size,
          event.tfinger.fingerId);
  };
  const auto key = [&](KeyPhase phase) {
    // A key held down repeats its down event. Dropping the repeats leaves one down for each press.
    if (!event.key.repeat) engine.input().key(key_name(event.key.keysym.sym), phase);
  };

  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: return button(TouchPhase::began);
    case SDL_MOUSEBUTTONUP: return button(TouchPhase::ended);
    case SDL_MOUSEMOTION:
      // Without the left button held there is no touch to move.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return touch(engine, window_size, TouchPhase::moved, {event.motion.x, event.motion.y},
                   mouse_finger);
    case SDL_FINGERDOWN: return finger(TouchPhase::began);
    case SDL_FINGERMOTION: return finger(TouchPhase::moved);
    case SDL_FINGERUP: return finger(TouchPhase::ended);
    case SDL_KEYDOWN: return key(KeyPhase::down);
    case SDL_KEYUP: return key(KeyPhase::up);
    case SDL_WINDOWEVENT: return deliver_window_event(event.window.event, engine);
    case SDL_APP_WILLENTERBACKGROUND: return engine.suspend();
    case SDL_APP_DIDENTERFOREGROUND: return engine.resume();
    // This only asks: `DesktopPlatform::run` checks for the request between frames and dispatches
    // `exit` after its loop.
    case SDL_QUIT: return engine.device().request_exit();
    default: return;
  }
}

}  // namespace nidrello
