#include "asset_builder/rig/atlas_page.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <fmt/core.h>

namespace asset_builder::rig {
namespace {

constexpr int density = 2;  // Pixels to the content unit on the "-hd" page.
constexpr int page_width = 2048;
constexpr int tallest_page = 4096;

/// In pixels, right and bottom exclusive.
struct Ink {
  int left, top, right, bottom;
};

std::string_view bytes_of(const Surface& surface) {
  cairo_surface_flush(surface.get());
  const int size = cairo_image_surface_get_stride(surface.get()) * surface.height();
  return {reinterpret_cast<const char*>(cairo_image_surface_get_data(surface.get())),
          static_cast<std::size_t>(size)};
}

/// Whole content units, with a clear one all round so that neighbours never bleed in.
Ink find_ink(const Surface& surface) {
  const auto* pixel = reinterpret_cast<const std::uint32_t*>(bytes_of(surface).data());
  const int width = surface.width();
  const int height = surface.height();
  Ink ink{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (*pixel++ == 0) continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x),
             std::max(ink.bottom, y)};
    }
  }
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
  const Box area{.x = std::floor(bounds.x * size_ - 1) / size_,
                 .y = std::floor(bounds.y * size_ - 1) / size_,
                 .width = std::ceil(bounds.width * size_ + 3) / size_,
                 .height = std::ceil(bounds.height * size_ + 3) / size_};
  const double scale = size_ * density;
  const Surface whole = drawing.render(id, area, scale);
  const Ink ink = find_ink(whole);
  if (ink.right <= ink.left) throw std::runtime_error("#" + id + " shows nothing");

  Surface picture(ink.right - ink.left, ink.bottom - ink.top);
  picture.draw(whole, -ink.left, -ink.top);
  const Box cut{area.x + ink.left / scale, area.y + ink.top / scale, picture.width() / scale,
                picture.height() / scale};
  const auto [known, is_new] = region_by_pixels_.try_emplace(fingerprint(bytes_of(picture)), name);
  if (is_new) regions_.push_back({name, std::move(picture)});
  return {known->second, cut};
}

void AtlasPage::write(Workshop& workshop, const std::string& folder) {
  std::ranges::stable_sort(regions_, std::greater{},
                           [](const Region& region) { return region.picture.height(); });

  // Tallest first, each at the lowest place along the skyline of those before it.
  std::vector<int> skyline(page_width / density, 0);
  std::vector<std::pair<int, int>> places;
  std::string lines;
  for (const Region& region : regions_) {
    const int width = region.picture.width() / density;
    const int height = region.picture.height() / density;
    int best_x = 0;
    int best_y = tallest_page;
    for (int x = 0; x + width <= std::ssize(skyline); ++x) {
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + width);
      if (y < best_y) std::tie(best_x, best_y) = std::pair(x, y);
    }
    std::fill_n(skyline.begin() + best_x, width, best_y + height);
    places.emplace_back(best_x, best_y);
    lines += fmt::format("region {} {} {} {} {}\n", region.name, best_x, best_y, width, height);
  }

  const int height = std::ranges::max(skyline);
  if (height * density > tallest_page) throw std::runtime_error("the drawings outgrow one texture");
  Surface page(page_width, height * density);
  for (std::size_t i = 0; i < regions_.size(); ++i) {
    page.draw(regions_[i].picture, places[i].first * density, places[i].second * density);
  }
  workshop.write(folder + "skeleton.atlas",
                 fmt::format("page skeleton.png {} {}\n{}", skyline.size(), height, lines));
  workshop.write(folder + "skeleton-hd.png", page.png());
  workshop.write(folder + "skeleton.png", at_low_density(page).png());
}

}  // namespace asset_builder::rig
