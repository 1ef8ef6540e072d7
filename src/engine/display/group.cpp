/*
 * Builds nodes, keeps them in an ordered list of children and passes drawing, bounds and touch
 * searches down to them. Nodes enter through attach and leave through detach, which keep the list
 * and the parent pointers in step. Drawing walks the list forwards and the touch search walks it
 * backwards, so what is drawn last is asked first.
 */
#include "engine/display/group.hpp"

#include <algorithm>

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {
namespace {

template <class T>
T& placed(T& node, Vec2 position) {
  node.move_to(position);
  return node;
}

}  // namespace

Group& Group::add_group(Vec2 position) {
  return placed(add<Group>(engine()), position);
}

Image& Group::add_image(const PictureFile& file, Vec2 size, Vec2 position) {
  return placed(add<Image>(engine(), file, size), position);
}

Rectangle& Group::add_rect(Vec2 size, Vec2 position, Color fill) {
  Rectangle& rect = placed(add<Rectangle>(engine(), size), position);
  rect.fill = fill;
  return rect;
}

Text& Group::add_text(std::string text, const TextStyle& style, Vec2 position) {
  return placed(add<Text>(engine(), std::move(text), style), position);
}

Rectangle& Group::add_touch_area(Vec2 size, Vec2 position) {
  Rectangle& area = add_rect(size, position);
  area.visible = false;
  area.hit_testable = true;
  return area;
}

void Group::insert_at(std::size_t index, Node& node) {
  if (!node.alive()) return;
  // A node without a parent is refused too, since ownership can only be taken out of a parent's
  // list. is_inside starts at this group itself, so a group cannot go into itself or its own
  // descendants.
  if (!node.parent_ || is_inside(node)) throw std::logic_error("this node cannot be moved there");
  attach(index, node.parent_->detach(node));
}

void Group::attach(std::size_t index, std::unique_ptr<Node> node) {
  Node& child = *node;
  child.parent_ = this;
  // The clamp matters when a child moves within its own group: with three children insert passes
  // 3, detach leaves two, and the node lands at 2, the end.
  const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
  children_.insert(children_.begin() + place, std::move(node));

  if (!child.alive()) {  // It destroyed itself in its constructor.
    engine().bury(detach(child));
  } else if (!alive()) {
    // The group's own children have already been cleared or are being cleared from a copy, so
    // nothing else would destroy this late one.
    child.destroy();
  }
}

std::unique_ptr<Node> Group::detach(Node& child) {
  const auto found = std::ranges::find(children_, &child, &std::unique_ptr<Node>::get);
  std::unique_ptr<Node> node = std::move(*found);
  children_.erase(found);
  node->parent_ = nullptr;
  return node;
}

void Group::clear() {
  // A destroy hook may take away or add siblings, so this walks a copy.
  std::vector<Node*> doomed;
  doomed.reserve(children_.size());
  for (const auto& child : children_) doomed.push_back(child.get());
  for (Node* child : doomed) {
    // An earlier child's hook may have destroyed this one or moved it to another group, where it
    // must survive.
    if (child->parent_ == this) child->destroy();
  }
}

std::optional<Rect> Group::bounds_under(const Transform& placement) const {
  if (clip) return placement(*clip);
  std::optional<Rect> bounds;
  for (const auto& child : children_) {
    if (const auto part = child->bounds_under(placement * child->to_parent())) {
      bounds = bounds ? bounds->united(*part) : *part;
    }
  }
  return bounds;
}

void Group::draw(Canvas& canvas) {
  if (clip) canvas.clip_to(*clip);
  for (const auto& child : children_) child->render(canvas);
}

bool Group::hit(Vec2 point, std::vector<Node*>& listeners) {
  if (clip && !clip->touches(point)) return false;
  bool any = false;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
    // No early exit: nodes behind the front one are asked as well, so that a touch it does not
    // take can go on to them.
    any |= (*child)->find_listeners(point, listeners);
  }
  return any;
}

}  // namespace nidrello
