#pragma once

#include <string>

#include "asset_builder/job.hpp"
#include "asset_builder/table.hpp"

namespace asset_builder {

/// An SVG document that needs no other file, and the size of its viewBox.
struct LinkedSvg {
  std::string text;
  double width = 0;
  double height = 0;
};

/// Reads a drawing, makes the replacements, and copies in all that it refers to in other files
/// (librsvg itself only looks in the drawing's own folder). A replacement whose text is not in the
/// drawing is made in what is copied in. Throws on a reference that leads nowhere.
LinkedSvg link_svg(Workshop& workshop, const std::string& source, const Replacements& replacements);

}  // namespace asset_builder
