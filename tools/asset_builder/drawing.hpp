#pragma once

#include <memory>
#include <string>

#include "asset_builder/job.hpp"
#include "asset_builder/surface.hpp"
#include "asset_builder/table.hpp"

typedef struct _RsvgHandle RsvgHandle;

namespace asset_builder {

/// A rectangle in a drawing's units, measured from the top left corner of its viewBox.
struct Box {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
};

/// An SVG source with all that it uses, ready to be rendered. A `scale` is pixels to the unit.
class Drawing {
 public:
  Drawing(Workshop& workshop, const std::string& source, const Replacements& replacements = {});

  /// The whole viewBox.
  const Box& page() const { return page_; }

  /// What the element covers where it stands on the page, outline included.
  Box bounds(const std::string& id) const;

  Surface render(double scale) const { return render("", page_, scale); }

  /// The part `area` of the page, showing only the element `id`, or everything when that is empty.
  Surface render(const std::string& id, const Box& area, double scale) const;

 private:
  std::shared_ptr<RsvgHandle> handle_;
  Box page_;
};

}  // namespace asset_builder
