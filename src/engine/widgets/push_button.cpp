/*
 * Makes a button of two faces in one place, of which show_pressed shows one, and calls back when a
 * touch that took the focus ends on it.
 */
#include "engine/widgets/push_button.hpp"

namespace nidrello {

PushButton::PushButton(Engine& engine, Vec2 size, const Pictures& faces)
    : Group(engine),
      normal_(add_image(faces.normal, size)),
      pressed_(add_image(faces.pressed, size)) {
  show_pressed(false);
}

PushButton::PushButton(Engine& engine, Vec2 size, std::string label, float font_size)
    : Group(engine),
      normal_(add_plain_face(size, Color::rgb(0xe4e4e8))),
      pressed_(add_plain_face(size, Color::rgb(0x9fd4f2))),
      label_(add_text(std::move(label), {system_font, font_size, Color::rgb(0x202024)})) {
  show_pressed(false);
}

Node& PushButton::add_plain_face(Vec2 size, Color color) {
  auto& face = add<Rectangle>(engine(), size, 3.0f);
  face.fill = color;
  face.stroke = Color::rgb(0x8a8a94);
  face.stroke_width = 0.5f;
  return face;
}

void PushButton::show_pressed(bool pressed) {
  normal_.visible = !pressed;
  pressed_.visible = pressed;
}

void PushButton::on_release(const Owner& owner, Callback released) {
  on_touch(owner, [this, released = std::move(released)](const Touch& touch) {
    if (touch.began()) take_focus();
    // A touch without the focus changes nothing here.
    if (!has_focus()) return true;
    // The normal face gives the bounds even while it is hidden. Sliding off shows it again, and
    // sliding back presses once more.
    const bool on_it = normal_.stage_bounds().touches(touch.position);
    show_pressed(on_it && !touch.lifted());
    if (touch.lifted()) release_focus();
    // A lift off the button, or in another phase than ended, restores the face without calling.
    if (touch.phase == TouchPhase::ended && on_it) released();
    return true;
  });
}

}  // namespace nidrello
