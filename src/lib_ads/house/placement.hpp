#pragma once

#include <vector>

#include "engine/display/node.hpp"
#include "lib_ads/house/template_record.hpp"

namespace nidrello::ads {

/// Puts a creative's items where its template wants them: at fixed points, or relative to blocks,
/// which are bands stacked from the top of the screen or columns laid from its left.
class Placement {
 public:
  Placement(const TemplateRecord& layout, const Rect& screen);

  const std::vector<Rect>& blocks() const { return blocks_; }

  void place(Node& node, const TemplateRecord& item, bool fixed) const;

 private:
  void place_in_block(Node& node, const TemplateRecord& item) const;
  void keep_inside(Node& node) const;

  Rect screen_;
  std::vector<Rect> blocks_;
};

}  // namespace nidrello::ads
