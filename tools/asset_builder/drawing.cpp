/*
 * Renders SVG sources through librsvg into cairo surfaces. The constructor links a source into one
 * text, parses it and takes the page size from the linked result; bounds and render then work on
 * that one shared handle. Both give librsvg the page as viewport, so the box from bounds can go
 * straight to render as its area. A librsvg failure leaves as an exception.
 */
#include "asset_builder/drawing.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <librsvg/rsvg.h>

#include "asset_builder/svg_linker.hpp"

namespace asset_builder {
namespace {

[[noreturn]] void fail(GError* error, const std::string& id = "") {
  // The text is copied first, since g_clear_error frees the error that holds it.
  const std::string message = error ? error->message : "cannot be rendered";
  g_clear_error(&error);
  throw std::runtime_error(id.empty() ? message : "#" + id + ": " + message);
}

// Rounds to the nearest pixel but gives at least one: 20.6 becomes 21, and 0.2 becomes 1.
int to_pixels(double length) {
  return std::max(1, static_cast<int>(std::lround(length)));
}

}  // namespace

Drawing::Drawing(Workshop& workshop, const std::string& source, const Replacements& replacements) {
  const LinkedSvg svg = link_svg(workshop, source, replacements);
  GError* error = nullptr;
  RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.text.data()),
                                                 svg.text.size(), &error);
  if (!handle) fail(error);
  handle_.reset(handle, g_object_unref);
  page_ = {.width = svg.width, .height = svg.height};
}

Box Drawing::bounds(const std::string& id) const {
  const RsvgRectangle viewport{0, 0, page_.width, page_.height};
  RsvgRectangle ink{};
  GError* error = nullptr;
  if (!rsvg_handle_get_geometry_for_layer(handle_.get(), ("#" + id).c_str(), &viewport, &ink,
                                          nullptr, &error)) {
    fail(error, id);
  }
  return {ink.x, ink.y, ink.width, ink.height};
}

Surface Drawing::render(const std::string& id, const Box& area, double scale) const {
  Surface surface(to_pixels(area.width * scale), to_pixels(area.height * scale));
  const Canvas canvas(surface);
  // An area of fractional size is stretched a little, so that it still fills its pixels.
  cairo_scale(canvas.get(), surface.width() / area.width, surface.height() / area.height);
  // Cairo applies the last transform first, so a point is moved in drawing units and then scaled,
  // which puts the corner of the area at pixel 0, 0.
  cairo_translate(canvas.get(), -area.x, -area.y);

  const RsvgRectangle viewport{0, 0, page_.width, page_.height};
  const std::string fragment = "#" + id;
  GError* error = nullptr;
  if (!rsvg_handle_render_layer(handle_.get(), canvas.get(),
                                id.empty() ? nullptr : fragment.c_str(), &viewport, &error)) {
    fail(error, id);
  }
  return surface;
}

}  // namespace asset_builder
