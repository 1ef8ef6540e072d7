/*
 * Cuts drawings out by their visible pixels and packs the pictures into texture pages with an
 * atlas text. Calls to add collect the regions and return where each picture lay, with equal
 * pictures sharing one region; a single write afterwards sorts, places and saves them. Pictures
 * are held at double density, and their edges lie on whole content units, so each page can be
 * halved exactly for its low density copy.
 */
#include "asset_builder/rig/atlas_page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

namespace asset_builder::rig {
namespace {

constexpr int density = 2;  // Pixels to the content unit on the "-hd" page.
constexpr int page_width = 2048;
// Pages of about a million pixels decode side by side, each about as fast as a backdrop.
constexpr int tallest_page = 512;

/// In pixels, right and bottom exclusive.
struct Ink {
  int left, top, right, bottom;
};

std::string_view bytes_of(const Surface& surface) {
  // Cairo may still have drawing pending, which must reach the memory before it is read. The view
  // lasts only as long as the surface.
  cairo_surface_flush(surface.get());
  const int size = cairo_image_surface_get_stride(surface.get()) * surface.height();
  return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface.get())),
          static_cast<std::size_t>(size)};
}

/// Whole content units, with a clear one all round so that neighbours never bleed in.
Ink find_ink(const Surface& surface) {
  // The pointer runs on from row to row, which counts on four bytes to the pixel and no padding at
  // the row ends.
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(bytes_of(surface).data());
  const int width = surface.width();
  const int height = surface.height();
  // Starts inside out, so that the first pixel with ink sets all four sides.
  Ink ink{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*pixel++ == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
             std::max(ink.bottom, y)};
    }
  }
  // Ink at pixel 7 lies in unit 3, pixels 6 and 7. As a left edge it gives 4 and as a right edge
  // 10, a clear unit on either side. Ink in the very first unit gives -2, outside the surface.
  const auto before = [](int at) { return (at / density - 1) * density; };
  const auto after = [](int at) { return (at / density + 2) * density; };
  return {before(ink.left), before(ink.top), after(ink.right), after(ink.bottom)};
}

Surface at_low_density(const Surface& page) {
  Surface small(page.width() / density, page.height() / density);
  const Canvas canvas(small);
  cairo_scale(canvas.get(), 1.0 / density, 1.0 / density);
  cairo_set_source_surface(canvas.get(), page.get(), 0, 0);
  cairo_paint(canvas.get());
  return small;
}

}  // namespace

AtlasPage::Cutting AtlasPage::add(const std::string& name, const Drawing& drawing,
                                  const std::string& id) {
  const Box bounds = drawing.bounds(id);
  // Snaps to whole content units with at least one to spare on each side; the 3 covers both
  // margins and what the floor takes away. With a size of 0.5, x 10.6 and width 20.2 are 5.3 and
  // 10.1 units, so the area runs from 4 to 18 units, which is x 8 and width 28.
  const Box area{.x = std::floor(bounds.x * size_ - 1) / size_,
                 .y = std::floor(bounds.y * size_ - 1) / size_,
                 .width = std::ceil(bounds.width * size_ + 3) / size_,
                 .height = std::ceil(bounds.height * size_ + 3) / size_};
  const double scale = size_ * density;
  const Surface whole = drawing.render(id, area, scale);
  const Ink ink = find_ink(whole);
  // Without ink the sides stay crossed: the smallest area is 3 units, or 6 pixels, wide, and gives
  // 4 for both left and right.
  if (ink.right <= ink.left) throw std::runtime_error("#" + id + " shows nothing");

  Surface picture(ink.right - ink.left, ink.bottom - ink.top);
  picture.draw(whole, -ink.left, -ink.top);
  // From pixels back to the drawing's units, so the caller can place the cut picture where it lay.
  const Box cut{area.x + ink.left / scale, area.y + ink.top / scale, picture.width() / scale,
                picture.height() / scale};
  // The key is made from the pixels, so elements that render alike share the first one's region,
  // while each still gets its own area.
  const auto [known, is_new] = region_by_pixels_.try_emplace(fingerprint(bytes_of(picture)), name);
  if (is_new) regions_.push_back({name, std::move(picture)});
  return {known->second, cut};
}

void AtlasPage::write(Workshop& workshop, const std::string& folder) {
  // Stable, so pictures of equal height keep the order in which they were added.
  std::ranges::stable_sort(regions_, std::greater{},
                           [](const Region& region) { return region.picture.height(); });

  // Tallest first, each at the lowest place along the skyline of those before it, on the first
  // page that has room for it.
  struct Place {
    std::size_t page;
    int x, y;
  };
  // For each page, the first free y in every column. Columns and places are in content units.
  std::vector<std::vector<int>> skylines;
  std::vector<Place> places;
  for (const Region& region : regions_) {
    const int width = region.picture.width() / density;
    const int height = region.picture.height() / density;
    if (width > page_width / density || height > tallest_page / density) {
      throw std::runtime_error(region.name + " outgrows a page of the atlas");
    }
    std::optional<Place> place;
    // Ends at the latest on a fresh page, which has room for whatever passed the size check above.
    for (std::size_t page = 0; !place; ++page) {
      if (page == skylines.size()) skylines.emplace_back(page_width / density, 0);
      const std::vector<int>& skyline = skylines[page];
      // One more than the lowest y that still fits: a height of 40 on a page of 256 gives 217, so
      // 216 is the last place accepted.
      int best_y = tallest_page / density - height + 1;
      for (int x = 0; x + width <= std::ssize(skyline); ++x) {
        // On level ground the place one column to the left is at least as low, so only the start
        // of a level stretch is tried.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
        if (y < best_y) best_y = y, place = Place{page, x, y};
      }
    }
    // The whole span rises to the region's bottom edge, so gaps beneath it are not filled later.
    std::fill_n(skylines[place->page].begin() + place->x, width, place->y + height);
    places.push_back(*place);
  }

  std::string lines;
  for (std::size_t page = 0; page < skylines.size(); ++page) {
    // The page is cut off at its lowest region instead of having the full height.
    const int height = std::ranges::max(skylines[page]);
    const std::string name = page == 0 ? "skeleton" : fmt::format("skeleton_{}", page + 1);
    Surface picture(page_width, height * density);
    lines += fmt::format("page {}.png {} {}\n", name, page_width / density, height);
    for (std::size_t i = 0; i < regions_.size(); ++i) {
      if (places[i].page != page) continue;
      picture.draw(regions_[i].picture, places[i].x * density, places[i].y * density);
      // Given in content units, which are the pixels of the low density page.
      lines += fmt::format("region {} {} {} {} {}\n", regions_[i].name, places[i].x, places[i].y,
                           regions_[i].picture.width() / density,
                           regions_[i].picture.height() / density);
    }
    workshop.write(folder + name + "-hd.png", picture.png());
    workshop.write(folder + name + ".png", at_low_density(picture).png());
  }
  workshop.write(folder + "skeleton.atlas", lines);
}

}  // namespace asset_builder::rig
