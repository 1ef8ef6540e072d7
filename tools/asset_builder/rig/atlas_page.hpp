#pragma once

#include <map>
#include <string>
#include <vector>

#include "asset_builder/drawing.hpp"

namespace asset_builder::rig {

/// Collects drawings, cut out by their ink, and packs them into the textures of a rig.
class AtlasPage {
 public:
  struct Cutting {
    std::string region;
    Box area;  ///< Where it lay on the drawing's page.
  };

  /// `size` is the rig's, in content units to the drawing's unit.
  explicit AtlasPage(double size) : size_(size) {}

  /// A picture that is already there keeps the region it has, and `name` goes unused.
  Cutting add(const std::string& name, const Drawing& drawing, const std::string& id);

  /// Writes "skeleton.atlas", and "skeleton.png" and "skeleton-hd.png" for the first page;
  /// "skeleton_2.png" and so on for the others.
  void write(Workshop& workshop, const std::string& folder);

 private:
  struct Region {
    std::string name;
    Surface picture;
  };

  double size_;
  std::vector<Region> regions_;
  std::map<std::string, std::string> region_by_pixels_;
};

}  // namespace asset_builder::rig
