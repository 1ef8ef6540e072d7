/*
 * Opens the game's window with an OpenGL ES 2 context and offers it as a surface to draw on. The
 * members need each other in the order they are declared: `Video` starts SDL, the window needs
 * SDL, and the context needs the window. They are destroyed in reverse, so `SDL_Quit` runs last,
 * also when the constructor throws halfway.
 */
#include "platform/desktop/window.hpp"

#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace nidrello {
namespace {

[[noreturn]] void fail(const std::string& what) {
  // SDL keeps just its latest error, so call this before another SDL call can replace it.
  throw std::runtime_error{what + " (" + SDL_GetError() + ")"};
}

SDL_Window* open_window(const char* title, Vec2 size) {
  // These attributes must be set before the window is created, as SDL chooses its pixel format by
  // them.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* const window =
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(size.x), static_cast<int>(size.y),
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) fail("cannot open a window");
  return window;
}

}  // namespace

Window::Video::Video() {
  // Left to itself, SDL falls back to a driver that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Otherwise SDL would report a touch as mouse events too, and one finger would reach the engine
  // twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Lets the click that brings the window to the front count as a click in the game as well.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("there is no display to show the game on");
  SDL_StopTextInput();
}

Window::Video::~Video() {
  SDL_Quit();
}

Window::Window(const char* title, Vec2 size, const std::string& icon_path)
    : window_{open_window(title, size), SDL_DestroyWindow},
      context_{SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext} {
  if (!context_) fail("the display has no OpenGL ES 2");
  SDL_GL_SetSwapInterval(1);
  // A window opened at 640 by 960 can be shrunk to 160 by 240.
  SDL_SetWindowMinimumSize(window_.get(), static_cast<int>(size.x / 4),
                           static_cast<int>(size.y / 4));
  // An icon that cannot be loaded is simply left out.
  if (SDL_Surface* const icon = IMG_Load(icon_path.c_str())) {
    SDL_SetWindowIcon(window_.get(), icon);
    SDL_FreeSurface(icon);
  }
}

Vec2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

void Window::make_current() {
  SDL_GL_MakeCurrent(window_.get(), context_.get());
}

Vec2 Window::size_in_pixels() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {width, height};
}

void Window::show() {
  SDL_GL_SwapWindow(window_.get());
}

}  // namespace nidrello
