#pragma once

#include <optional>

#include "engine/basics/owner.hpp"
#include "engine/display/pictures.hpp"
#include "engine/input/touch.hpp"

namespace nidrello {

class Canvas;
class Group;

/// The nine reference points, as anchors.
namespace reference {
inline constexpr Vec2 top_left{0, 0}, top_centre{0.5f, 0}, top_right{1, 0};
inline constexpr Vec2 centre_left{0, 0.5f}, centre{0.5f, 0.5f}, centre_right{1, 0.5f};
inline constexpr Vec2 bottom_left{0, 1}, bottom_centre{0.5f, 1}, bottom_right{1, 1};
}  // namespace reference

/// A picture through whose bright, opaque parts a node shows and takes touches. It lies centred
/// on `position` in the node's own coordinates, so it moves with the node.
struct Mask {
  Picture picture;
  Vec2 position{};
  Vec2 scale{1, 1};
  float rotation = 0;

  Transform uv_to_local() const;
};

/// Anything on the stage. The tree owns it; `destroy` takes it away at once, with all that it owns,
/// and its memory goes at the end of the frame, so it may destroy itself from its own callback.
/// Keep a plain reference only to a node that cannot go before its holder; otherwise a `Handle`.
class Node : public Owner {
 public:
  /// True when it took the touch, which then goes no further.
  using TouchHandler = std::function<bool(const Touch&)>;

  explicit Node(Engine& engine) : Owner(engine) {}

  float x = 0;
  float y = 0;
  float x_scale = 1;
  float y_scale = 1;
  float rotation = 0;  ///< Degrees clockwise.
  float alpha = 1;
  bool visible = true;
  bool hit_testable = false;  ///< Takes touches even while hidden or wholly transparent.

  /// Which point of a picture, shape or text lies at the position. Plain groups have none.
  Vec2 anchor = reference::centre;

  std::optional<Mask> mask;

  Vec2 position() const { return {x, y}; }
  void move_to(Vec2 position);
  void set_scale(float scale = 1) { x_scale = y_scale = scale; }
  Mask& set_mask(const PictureFile& file);

  // The tree

  Group* parent() const { return parent_; }
  bool is_inside(const Node& ancestor) const;
  void to_front();
  void to_back();
  void destroy();

  // Coordinates; the stage's are the content units that touches come in.

  Transform to_parent() const { return Transform::of(position(), rotation, {x_scale, y_scale}); }
  Transform to_stage() const;
  Vec2 stage_position() const { return to_stage()(Vec2{}); }
  Vec2 stage_to_local(Vec2 point) const { return to_stage().inverse()(point); }
  Vec2 stage_to_parent(Vec2 point) const;

  /// The rectangle around what the node shows, with `placement` applied to its own coordinates.
  virtual std::optional<Rect> bounds_under(const Transform& placement) const = 0;
  Rect local_bounds() const;
  Rect stage_bounds() const;
  float width() const { return local_bounds().width(); }
  float height() const { return local_bounds().height(); }

  // Touches

  /// Gives the node its one touch handler, which is called while the node and `owner` both live.
  /// A touch on a child that does not take it comes here too.
  void on_touch(const Owner& owner, TouchHandler handler);
  void on_touch(TouchHandler handler) { on_touch(*this, std::move(handler)); }

  /// The usual press: takes the focus at touch-down, and when that touch ends or is cancelled
  /// gives it up and calls `released`.
  void on_tap(const Owner& owner, Callback released);
  void on_tap(Callback released) { on_tap(*this, std::move(released)); }

  /// Takes every touch and does nothing with it.
  void swallow_touches();

  /// Switches the handler off and on again. Off, the node lets touches through; but while it holds
  /// the focus they reach nothing at all.
  void take_touches(bool on) { takes_touches_ = on; }
  bool takes_touches() const;

  /// Hands a touch straight to the handler, also of a hidden node.
  bool send_touch(const Touch& touch);

  /// A synthetic tap: "began", then "ended".
  void press();

  /// The focused node gets every touch, wherever it is, until it lets go, is destroyed or its
  /// scene hides.
  void take_focus();
  void release_focus();  ///< Only if this node has it.
  bool has_focus() const;

  // For the engine

  void render(Canvas& canvas);

  /// Adds those that would hear a touch at `point` (in the parent's coordinates), front first and
  /// children before their parent. True when the point is on this node.
  bool find_listeners(Vec2 point, std::vector<Node*>& listeners);

 protected:
  /// Runs first in `destroy`, while the children, timers and tweens are still there.
  virtual void on_destroy() {}

  /// Runs next. It is for base classes, so that an `on_destroy` need not call its base's.
  virtual void release_resources() {}

  /// In the node's own coordinates.
  virtual void draw(Canvas& canvas) = 0;
  virtual bool hit(Vec2 point, std::vector<Node*>& listeners);

 private:
  friend class Group;

  struct TouchListener {
    std::shared_ptr<const Life> owner;
    TouchHandler handler;
  };

  virtual void destroy_children() {}

  Group* parent_ = nullptr;
  std::shared_ptr<const TouchListener> touch_listener_;
  bool takes_touches_ = true;
  bool destroying_ = false;
};

}  // namespace nidrello
