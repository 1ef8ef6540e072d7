/*
 * Does what all nodes have in common: placement, destruction, touch handling, focus, and the steps
 * around drawing and hit testing. render and find_listeners deal with visibility, transform and
 * mask, then call the virtual draw and hit, through which a group reaches its children. Transforms
 * multiply from parent to child on the way down, while touch points pass through their inverses.
 */
#include "engine/display/node.hpp"

#include "engine/display/canvas.hpp"
#include "engine/engine.hpp"

namespace nidrello {

Transform Mask::uv_to_local() const {
  // The right-hand transform applies first and centres the picture: at 100 by 60, (0, 0) goes to
  // (-50, -30) and (1, 1) to (50, 30). The mask's own placement follows.
  return Transform::of(position, rotation, scale) *
         Transform::of(picture.size / -2.0f, 0, picture.size);
}

void Node::move_to(Vec2 position) {
  x = position.x;
  y = position.y;
}

Mask& Node::set_mask(const PictureFile& file) {
  return mask.emplace(Mask{engine().pictures().load(file)});
}

bool Node::is_inside(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

void Node::to_front() {
  if (parent_) parent_->insert(*this);
}

void Node::to_back() {
  if (parent_) parent_->insert_at(0, *this);
}

void Node::destroy() {
  if (destroying_) return;
  // Set before the hook runs, so that a hook which calls destroy again returns at once.
  destroying_ = true;
  engine().events().guarded("destroy hook", [this] { on_destroy(); });
  release_resources();
  // Must come before the children go: a child added meanwhile then finds a dead group in attach
  // and is destroyed too.
  end_life();
  destroy_children();
  if (parent_) engine().bury(parent_->detach(*this));
}

Transform Node::to_stage() const {
  return parent_ ? parent_->to_stage() * to_parent() : to_parent();
}

Vec2 Node::stage_to_parent(Vec2 point) const {
  return parent_ ? parent_->stage_to_local(point) : point;
}

Rect Node::local_bounds() const {
  return bounds_under({}).value_or(Rect{});
}

Rect Node::stage_bounds() const {
  // A node that shows nothing, such as an empty group, still yields a point where it stands.
  return bounds_under(to_stage()).value_or(Rect::around(stage_position(), {}));
}

void Node::on_touch(const Owner& owner, TouchHandler handler) {
  touch_listener_ =
      std::make_shared<TouchListener>(TouchListener{owner.life(), std::move(handler)});
}

void Node::on_tap(const Owner& owner, Callback released) {
  on_touch(owner, [this, released = std::move(released)](const Touch& touch) {
    if (touch.began()) {
      take_focus();
    } else if (touch.lifted() && has_focus()) {
      // Given up before the callback, which may then give the focus to another node or destroy
      // this one. If the focus was lost before the lift, the callback is not called.
      release_focus();
      released();
    }
    return true;
  });
}

void Node::swallow_touches() {
  on_touch([](const Touch&) { return true; });
}

bool Node::takes_touches() const {
  return alive() && takes_touches_ && touch_listener_ && touch_listener_->owner->alive;
}

bool Node::send_touch(const Touch& touch) {
  if (!takes_touches()) return false;
  const auto listener = touch_listener_;  // The handler may replace itself.
  // Stays true if the handler ends without a result, so the touch then counts as taken.
  bool taken = true;
  engine().events().guarded("touch handler", [&] { taken = listener->handler(touch); });
  return taken;
}

void Node::press() {
  const Touch touch{TouchPhase::began, stage_position(), stage_position()};
  send_touch(touch);
  send_touch(touch.as(TouchPhase::ended));
}

void Node::take_focus() {
  engine().input().set_focus(*this);
}

void Node::release_focus() {
  if (has_focus()) engine().input().clear_focus();
}

bool Node::has_focus() const {
  return engine().input().focus() == this;
}

void Node::render(Canvas& canvas) {
  if (!visible || alpha <= 0) return;
  const Canvas::State inherited = canvas.state;
  canvas.state.transform = inherited.transform * to_parent();
  canvas.state.alpha *= std::min(alpha, 1.0f);
  if (mask && mask->picture.texture) {
    canvas.mask_with(mask->picture.texture.get(), mask->uv_to_local());
  }
  if (!canvas.state.draw.clip.empty()) draw(canvas);
  // Undoes transform, alpha, mask and clip, so that none of them reaches the siblings drawn next.
  canvas.state = inherited;
}

bool Node::find_listeners(Vec2 point, std::vector<Node*>& listeners) {
  if ((!visible || alpha <= 0) && !hit_testable) return false;

  const Vec2 local = to_parent().inverse()(point);
  // Children add themselves during hit, before the mask is tested. When the mask rejects the
  // point, the list is cut back to this length, which drops them again.
  const std::size_t before = listeners.size();
  if (!hit(local, listeners)) return false;

  if (mask && mask->picture.texture) {
    const Vec2 uv = mask->uv_to_local().inverse()(local);
    if (!Canvas::whole_texture.touches(uv) || mask->picture.texture->coverage(uv) < 0.1f) {
      listeners.resize(before);
      return false;
    }
  }
  // Added after its children, hence behind them in the list. A node that takes no touches still
  // reports the hit.
  if (takes_touches()) listeners.push_back(this);
  return true;
}

bool Node::hit(Vec2 point, std::vector<Node*>& /*listeners*/) {
  const auto bounds = bounds_under({});
  return bounds && bounds->touches(point);
}

}  // namespace nidrello
