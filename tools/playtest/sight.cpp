/*
 * Walks the node tree depth first, handing each parent's alpha down, and lists the pictures and
 * texts met.
 */
#include "playtest/sight.hpp"

#include <algorithm>

#include "engine/display/group.hpp"

namespace nidrello {
namespace {

void collect(const Node& node, float inherited_alpha, Sight& sight) {
  // Capped, so a node at 2 under a parent at 0.5 still gives 0.5.
  float alpha = inherited_alpha * std::min(node.alpha, 1.F);
  if (const auto* filled = dynamic_cast<const Filled*>(&node)) alpha *= filled->fill.a;
  // Leaving here skips a group's whole subtree; the negated test also drops a NaN alpha.
  if (!node.visible || !(alpha > 0)) return;

  if (const auto* group = dynamic_cast<const Group*>(&node)) {
    for (const auto& child : group->children()) collect(*child, alpha, sight);
  } else if (const auto* image = dynamic_cast<const Image*>(&node)) {
    const Rect bounds = image->stage_bounds();
    sight.pictures.push_back({image->file(), bounds.centre(), bounds.size(), alpha});
  } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
    sight.texts.push_back({text->text(), text->stage_bounds().centre()});
  }
}

}  // namespace

Sight look_at(const Node& root) {
  Sight sight;
  // Starts at 1: whatever lies above root is not counted.
  collect(root, 1, sight);
  return sight;
}

}  // namespace nidrello
