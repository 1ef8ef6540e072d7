#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/basics/geometry.hpp"

namespace nidrello {

class Texture;

/// A malformed atlas, skeleton or animation, or a name that a skeleton lacks.
class SkeletonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AtlasRegion {
  std::shared_ptr<Texture> texture;
  Rect uv;
};

/// Named rectangles of one or more pictures. In its text, a line "page FILE WIDTH HEIGHT" is
/// followed by a line "region NAME X Y WIDTH HEIGHT" for each rectangle on that page.
class Atlas {
 public:
  using PageLoader = std::function<std::shared_ptr<Texture>(const std::string& page)>;

  /// `file` is only for the errors.
  Atlas(const std::string& file, std::string_view text, const PageLoader& load_page);

  const AtlasRegion* find(std::string_view name) const;

 private:
  std::map<std::string, AtlasRegion, std::less<>> regions_;
};

}  // namespace nidrello
