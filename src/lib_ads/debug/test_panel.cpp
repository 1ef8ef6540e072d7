/*
 * Stacks the buttons of each block downwards in a new group and ties their actions to the owner.
 */
#include "lib_ads/debug/test_panel.hpp"

namespace nidrello::ads {

Group& TestPanel::build(Group& parent, const Owner& owner, Vec2 position) const {
  constexpr float step = 25;
  Group& panel = parent.add_group(position);
  Vec2 next = first;
  for (const Block& block : blocks) {
    const float top = next.y;
    for (const Button& entry : block) {
      if (!entry.action) continue;
      auto& button =
          panel.add<PushButton>(parent.engine(), Vec2{entry.width, 30}, entry.label, 12.0f);
      button.move_to(next);
      button.on_release(owner, [&button, action = entry.action] { action(button); });
      next.y += step;
    }
    // The next place is already 25 below the last button, so a gap of 50 adds 25 more.
    if (next.y > top) next.y += block_gap - step;
  }
  return panel;
}

}  // namespace nidrello::ads
