#pragma once

#include <vector>

#include "engine/display/node.hpp"
#include "engine/skeleton/skeleton.hpp"

namespace nidrello {

/// Shows a skeleton as of its last `update_world_transform`, and takes touches on its parts.
class SkeletonNode : public Node {
 public:
  SkeletonNode(Engine& engine, SkeletonData skeleton_data)
      : Node(engine), data(std::move(skeleton_data)), skeleton(data) {}

  SkeletonData data;
  Skeleton skeleton;

  std::optional<Rect> bounds_under(const Transform& placement) const override {
    return placement(skeleton.bounds());
  }

 protected:
  void draw(Canvas& canvas) override;
  bool hit(Vec2 point, std::vector<Node*>& /*listeners*/) override {
    return skeleton.covers(point);
  }

 private:
  std::vector<Vec2> points_;  // Kept between frames for its memory.
};

}  // namespace nidrello
