#pragma once

#include <memory>

#include "engine/ports/graphics.hpp"
#include "platform/graphics/gl_surface.hpp"

namespace nidrello {

/// Graphics over OpenGL ES 2. The surface is not touched before the first frame is drawn, and a
/// screen of another shape than the surface is letterboxed.
std::unique_ptr<Graphics> make_gl_graphics(GlSurface& surface, Vec2 screen_pixels);

}  // namespace nidrello
