#pragma once

#include <memory>
#include <string>

#include "platform/graphics/gl_surface.hpp"

struct SDL_Window;

namespace nidrello {

/// The game's resizable window. Throws when there is no display to open it on.
class Window final : public GlSurface {
 public:
  Window(const char* title, Vec2 size, const std::string& icon_path);

  /// In the units of mouse positions, of which a dense display has fewer than pixels.
  Vec2 size() const;

  void make_current() override;
  Vec2 size_in_pixels() const override;
  void show() override;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace nidrello
