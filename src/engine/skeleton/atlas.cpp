/*
 * Parses an atlas text into named regions, each with the texture of the page line above it and its
 * rectangle as fractions of that page.
 */
#include "engine/skeleton/atlas.hpp"

#include <sstream>

#include <fmt/core.h>

namespace nidrello {

Atlas::Atlas(const std::string& file, std::string_view text, const PageLoader& load_page) {
  std::istringstream words{std::string(text)};
  std::shared_ptr<Texture> page;
  Vec2 page_size{};
  for (std::string kind, name; words >> kind;) {
    words >> name;
    Vec2 corner{};
    Vec2 size{};
    if (kind == "page" && words >> page_size.x >> page_size.y && page_size.x > 0 &&
        page_size.y > 0) {
      page = load_page(name);
    } else if (kind == "region" && page_size.x > 0 &&
               words >> corner.x >> corner.y >> size.x >> size.y) {
      // Pixels become fractions of the page: on a 200 by 100 page, a region 50 20 100 40 gives
      // 0.25, 0.2, 0.75, 0.6. A name that comes twice keeps its last region.
      const Vec2 from = corner / page_size;
      const Vec2 to = (corner + size) / page_size;
      regions_[name] = {page, {from.x, from.y, to.x, to.y}};
    } else {
      throw SkeletonError(fmt::format("{}: {} {}: malformed or out of place", file, kind, name));
    }
  }
}

const AtlasRegion* Atlas::find(std::string_view name) const {
  const auto found = regions_.find(name);
  return found == regions_.end() ? nullptr : &found->second;
}

}  // namespace nidrello
