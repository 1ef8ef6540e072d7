#pragma once

#include <string>
#include <vector>

#include "engine/basics/geometry.hpp"

namespace nidrello {

class Node;

struct SeenPicture {
  std::string file;  ///< Without "-hd".
  Vec2 position;     ///< The centre of its bounds on the stage.
  Vec2 size;
  float alpha;  ///< With that of its parents.
};

struct SeenText {
  std::string text;
  Vec2 position;
};

/// What is visible and not wholly transparent, back to front. A baby's parts and particles are no
/// nodes, and so are left out.
struct Sight {
  std::vector<SeenPicture> pictures;
  std::vector<SeenText> texts;
};

Sight look_at(const Node& root);

}  // namespace nidrello
