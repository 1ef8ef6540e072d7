#pragma once

#include <span>
#include <vector>

#include "engine/display/image.hpp"
#include "engine/display/node.hpp"
#include "engine/display/shapes.hpp"
#include "engine/display/text.hpp"

namespace nidrello {

/// Holds other nodes, and draws a later one above an earlier one.
class Group : public Node {
 public:
  using Node::Node;

  /// Makes the group a container: only what lies inside this rectangle shows and takes touches.
  std::optional<Rect> clip;

  /// Makes a `T(args...)` and puts it on top. While its constructor runs it has no parent yet.
  template <std::derived_from<Node> T, class... Args>
  T& add(Args&&... args) {
    return adopt(std::make_unique<T>(std::forward<Args>(args)...));
  }

  template <std::derived_from<Node> T>
  T& adopt(std::unique_ptr<T> node) {
    T& adopted = *node;
    attach(children_.size(), std::move(node));
    return adopted;
  }

  Group& add_group(Vec2 position = {});
  Image& add_image(const PictureFile& file, Vec2 size, Vec2 position = {});
  Rectangle& add_rect(Vec2 size, Vec2 position = {}, Color fill = white);
  Text& add_text(std::string text, const TextStyle& style, Vec2 position = {});

  /// An invisible rectangle that still takes touches.
  Rectangle& add_touch_area(Vec2 size, Vec2 position = {});

  /// Moves a node here from wherever it is, on top. Its `x` and `y` stay the same numbers.
  void insert(Node& node) { insert_at(children_.size(), node); }
  void insert_at(std::size_t index, Node& node);

  /// Back to front. Any change to the group makes the span stale.
  std::span<const std::unique_ptr<Node>> children() const { return children_; }

  /// Destroys every child.
  void clear();

  std::optional<Rect> bounds_under(const Transform& placement) const override;

 protected:
  void draw(Canvas& canvas) override;
  bool hit(Vec2 point, std::vector<Node*>& listeners) override;

 private:
  friend class Node;

  void attach(std::size_t index, std::unique_ptr<Node> node);
  std::unique_ptr<Node> detach(Node& child);
  void destroy_children() final { clear(); }

  std::vector<std::unique_ptr<Node>> children_;
};

}  // namespace nidrello
