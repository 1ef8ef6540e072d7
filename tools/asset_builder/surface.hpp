#pragma once

#include <memory>
#include <string>

#include <cairo.h>

namespace asset_builder {

/// A picture in memory, transparent at first.
class Surface {
 public:
  Surface(int width, int height);

  int width() const { return cairo_image_surface_get_width(get()); }
  int height() const { return cairo_image_surface_get_height(get()); }

  /// Lays `picture` over this one, with its top left corner at (x, y).
  void draw(const Surface& picture, int x, int y);

  /// The bytes of a PNG file.
  std::string png() const;

  cairo_surface_t* get() const { return surface_.get(); }

 private:
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
};

/// A cairo context that draws on a surface.
class Canvas {
 public:
  explicit Canvas(Surface& surface) : context_(cairo_create(surface.get()), cairo_destroy) {}

  cairo_t* get() const { return context_.get(); }

 private:
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

}  // namespace asset_builder
