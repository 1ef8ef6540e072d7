/*
 * Builds both faces once and then only swaps their visibility, which is itself the stored state:
 * `state()` reads it from `on_`. The faces are made by member initialisers that read `options_`,
 * so that member must stay declared before them.
 */
#include "core/widgets/toggle_switch.hpp"

namespace nidrello {

ToggleSwitch::ToggleSwitch(Engine& engine, Options options)
    : Group(engine), options_(std::move(options)) {
  // Without `fire`, so the callback does not run during construction.
  set_state(options_.state);

  // A text is touched through a wider, flatter area than its own.
  Node* touched = this;
  // The on face alone decides; the area then covers both faces, whichever is showing.
  if (dynamic_cast<Text*>(&on_)) {
    Group& area = add_group();
    for (const Node* face : {&on_, &off_}) {
      area.add_touch_area({1.25f * face->width(), 0.6f * face->height()}).anchor = face->anchor;
    }
    area.y = 0.2f * area.height();
    touched = &area;
  }
  touched->on_touch([this](const Touch& touch) {
    // Only the start of a touch flips the switch, but the handler returns true for the later
    // phases too.
    if (touch.began()) set_state(!state(), true);
    return true;
  });
}

Node& ToggleSwitch::add_face(const Face& face) {
  TextStyle style = options_.text_style;
  style.color = face.text_color.value_or(options_.on.text_color.value_or(white));
  Node& node = face.text && !face.size ? static_cast<Node&>(add_text(*face.text, style))
                                       : add<Image>(engine(), face.picture, face.size);
  node.anchor = options_.reference_point;
  return node;
}

void ToggleSwitch::set_state(bool on, bool fire) {
  on_.visible = on;
  off_.visible = !on;
  if (fire && options_.callback) options_.callback(*this);
}

}  // namespace nidrello
