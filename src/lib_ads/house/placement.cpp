#include "lib_ads/house/placement.hpp"

#include <algorithm>

#include "engine/display/group.hpp"
#include "engine/io/json.hpp"

namespace nidrello::ads {
namespace {

/// The two directions follow the same rules under different names.
struct Axis {
  int index;
  float Node::*position;
  float Rect::*low;
  float Rect::*high;
  const char *length, *align, *anchor, *to_low, *to_high;
};

constexpr Axis across{0,         &Node::x,   &Rect::left, &Rect::right, "w",
                      "align_x", "anchor_x", "left",      "right"};
constexpr Axis down{1,         &Node::y,   &Rect::top, &Rect::bottom, "h",
                    "align_y", "anchor_y", "top",      "bottom"};

}  // namespace

Placement::Placement(const TemplateRecord& layout, const Rect& screen) : screen_(screen) {
  const Axis& axis = layout.text("type") == "landscape" ? across : down;
  if (!layout["blocks"].is_array()) return;

  Rect rest = screen;
  for (const Json& entry : layout["blocks"]) {
    if (rest.empty()) break;
    const float length = TemplateRecord{entry}.number(axis.length, 0);
    Rect& block = blocks_.emplace_back(rest);
    if (length > 0) block.*axis.high = std::min(rest.*axis.high, rest.*axis.low + length);
    rest.*axis.low = block.*axis.high;
  }
}

void Placement::place(Node& node, const TemplateRecord& item, bool fixed) const {
  if (fixed || item.text("position") != "relative") {
    node.anchor = item.point("anchor_", reference::centre);
    node.move_to(item.point(""));
  } else {
    place_in_block(node, item);
  }
  node.move_to(node.position() + item.point("offset_"));
  if (item.flag("fix_coords")) keep_inside(node);
}

void Placement::place_in_block(Node& node, const TemplateRecord& item) const {
  const float number = item.number("block", 0);
  const bool exists = number >= 1 && number <= static_cast<float>(blocks_.size());
  const Rect block = exists ? blocks_[static_cast<std::size_t>(number) - 1] : screen_;
  const bool by_bounds = item.flag("block_align") || dynamic_cast<Group*>(&node);
  const Rect bounds =
      node.bounds_under(node.to_parent()).value_or(Rect::around(node.position(), {}));

  for (const Axis& axis : {across, down}) {
    const float low = block.*axis.low, high = block.*axis.high;
    if (by_bounds) {
      const float share = item.number(axis.align, 0.5f);
      const float length = bounds.size()[axis.index];
      const float middle = item.text("align_mode") == "space"
                               ? low + std::max(0.0f, high - low - length) * share + length / 2
                               : low + (high - low) * share;
      node.*axis.position += middle - bounds.centre()[axis.index];
    } else {
      const bool to_low = item.flag(axis.to_low), to_high = item.flag(axis.to_high);
      node.anchor[axis.index] = item.number(axis.anchor, to_low ? 0 : to_high ? 1 : 0.5f);
      node.*axis.position = to_low ? low : to_high ? high : 0;
    }
  }
}

// The view has not been placed yet, so the stage's coordinates are still its own.
void Placement::keep_inside(Node& node) const {
  const Rect bounds = node.stage_bounds();
  for (const Axis& axis : {across, down}) {
    const float before = screen_.*axis.low - bounds.*axis.low;
    const float beyond = bounds.*axis.high - screen_.*axis.high;
    node.*axis.position += before > 0 ? before : -std::max(beyond, 0.0f);
  }
}

}  // namespace nidrello::ads
