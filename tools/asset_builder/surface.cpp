/*
 * Wraps cairo image surfaces: creates them, paints one over another and encodes them as PNG in
 * memory.
 */
#include "asset_builder/surface.hpp"

#include <stdexcept>

#include <fmt/core.h>

namespace asset_builder {

Surface::Surface(int width, int height)
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy) {
  // Cairo reports failure through a surface in an error state, not a null pointer, so the status
  // must be asked for. Zero sizes are refused separately, as cairo accepts them.
  if (width < 1 || height < 1 || cairo_surface_status(get()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(fmt::format("cannot make a picture of {} x {}", width, height));
  }
}

void Surface::draw(const Surface& picture, int x, int y) {
  const Canvas canvas(*this);
  cairo_set_source_surface(canvas.get(), picture.get(), x, y);
  cairo_paint(canvas.get());
}

std::string Surface::png() const {
  std::string bytes;
  // Captures nothing, so that it converts to cairo's C callback; the string travels through
  // `target`.
  const auto append = [](void* target, const unsigned char* data, unsigned int size) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), size);
    return CAIRO_STATUS_SUCCESS;
  };
  const cairo_status_t status = cairo_surface_write_to_png_stream(get(), append, &bytes);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
  return bytes;
}

}  // namespace asset_builder
