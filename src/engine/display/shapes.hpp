#pragma once

#include <vector>

#include "engine/display/image.hpp"

namespace nidrello {

/// A filled figure, with a line along its edge when `stroke_width` is above 0.
class Shape : public Filled {
 public:
  using Filled::Filled;

  Color stroke = white;
  float stroke_width = 0;

 protected:
  void draw_outline(Canvas& canvas, std::vector<Vec2> outline) const;
};

class Rectangle : public Shape {
 public:
  Rectangle(Engine& engine, Vec2 initial_size, float radius = 0)
      : Shape(engine, initial_size), corner_radius(radius) {}

  float corner_radius;

  /// A Gaussian blur of the fill that reaches this far beyond and within each edge, in the
  /// rectangle's own units. It softens the square box, whatever the corners.
  float blur = 0;

 protected:
  void draw(Canvas& canvas) override;

 private:
  void draw_blurred(Canvas& canvas) const;
};

class Circle : public Rectangle {
 public:
  Circle(Engine& engine, float radius) : Rectangle(engine, Vec2{2 * radius}, radius) {}

 protected:
  bool hit(Vec2 point, std::vector<Node*>& /*listeners*/) override {
    return in_circle(point, box().centre(), size.x / 2);
  }
};

/// The rectangle around the corners is placed by the anchor, wherever they lie themselves.
class Polygon : public Shape {
 public:
  Polygon(Engine& engine, std::vector<Vec2> corners);

 protected:
  void draw(Canvas& canvas) override;

 private:
  std::vector<Vec2> corners_;  // Around the origin.
};

/// A line through points in the node's own coordinates.
class Line : public Node {
 public:
  Line(Engine& engine, std::vector<Vec2> through) : Node(engine), points(std::move(through)) {}

  std::vector<Vec2> points;
  Color stroke = white;
  float stroke_width = 1;

  std::optional<Rect> bounds_under(const Transform& placement) const override {
    return bounds_of(points, placement);
  }

 protected:
  void draw(Canvas& canvas) override;
};

}  // namespace nidrello
