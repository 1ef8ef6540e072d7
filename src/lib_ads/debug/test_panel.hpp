#pragma once

#include "engine/display/group.hpp"
#include "engine/widgets/push_button.hpp"

namespace nidrello::ads {

/// A developer's column of labelled buttons, in blocks.
struct TestPanel {
  struct Button {
    std::string label;
    std::function<void(PushButton&)> action;  ///< Without one the button is left out.
    float width = 150;
  };
  using Block = std::vector<Button>;

  std::vector<Block> blocks;
  Vec2 first{75, 15};    ///< The centre of the first button.
  float block_gap = 50;  ///< From the last button of a block to the first of the next.

  /// The buttons act while `owner` lives.
  Group& build(Group& parent, const Owner& owner, Vec2 position) const;
};

}  // namespace nidrello::ads
